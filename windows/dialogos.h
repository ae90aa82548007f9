// The seam of the two modal dialogs. Without scripted answers the real Qt
// dialogs open; tests and the soak run queue answers here instead.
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

class Dialogos {
public:
    // The next input dialog returns this text; std::nullopt acts as Cancel.
    static void setNextAnswer(std::optional<QString> resposta);
    // The next message box is answered with OK.
    static void setNextMessageAnswer();
    // Every dialog is answered (input with the empty text, message with OK)
    // and only counted, not recorded: for long unattended runs.
    static void setAnswerAll(bool responder);
    // With scripted answers required, a dialog with none queued is recorded in
    // unanswered() and answered as above instead of blocking.
    static void setScriptedOnly(bool soRoteiro);
    static void reset();

    static const std::vector<PedidoDeDialogo>& requests();
    static std::size_t unanswered();
    static std::size_t answeredAll();

    // Used by the adapter.
    static QString Perguntar(QWidget* pai, const QString& pergunta, const QString& titulo);
    static void Mensagem(QWidget* pai, const QString& titulo, const QString& texto);
};

}  // namespace velkaro::janelas
