// SPDX-License-Identifier: MIT
// The seam of the two modal dialogs: tests and the soak run script their
// answers here, and the dialogs take them instead of opening.
#pragma once

#include <QString>
#include <QWidget>
#include <cstddef>
#include <optional>
#include <vector>

namespace velkaro::janelas {

struct PedidoDeDialogo {
    enum class Tipo { Entrada, Mensagem };
    Tipo tipo;
    QString titulo;
    QString texto;  // prompt or message
    const QWidget* pai;
};

class Guiao {
public:
    enum class Modo {
        // The Qt dialogs open, unless an answer is queued.
        Real,
        // A dialog with no answer queued is counted in SemResposta() and
        // answered at once, an input with the empty text and a message with
        // OK, instead of blocking.
        Guiado,
    };
    static void DefinirModo(Modo modo);
    // The next input dialog returns this text; std::nullopt acts as Cancel.
    static void Responder(std::optional<QString> resposta);
    // The next message box is answered with OK.
    static void AceitarMensagem();
    // Real mode, nothing queued, nothing recorded.
    static void Recomecar();

    // Every dialog asked for, in either mode, in order.
    static const std::vector<PedidoDeDialogo>& Pedidos();
    static std::size_t SemResposta();

    // For the dialogs: records the request and says whether it is answered
    // without opening, and with what.
    static bool AtenderEntrada(PedidoDeDialogo pedido, QString& resposta);
    static bool AtenderMensagem(PedidoDeDialogo pedido);
};

}  // namespace velkaro::janelas
