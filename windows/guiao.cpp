// SPDX-License-Identifier: MIT
#include "guiao.h"

#include <deque>
#include <utility>

namespace velkaro::janelas {
namespace {

struct Estado {
    Guiao::Modo modo = Guiao::Modo::Real;
    std::deque<std::optional<QString>> respostas;  // nullopt: Cancel
    std::size_t mensagensAceites = 0;
    std::vector<PedidoDeDialogo> pedidos;
    std::size_t semResposta = 0;
};

Estado& estado() {
    static Estado e;
    return e;
}

// Records the request; answered without opening when an answer was queued,
// and in Guiado mode as unanswered.
bool Atender(PedidoDeDialogo pedido, bool emFila) {
    auto& e = estado();
    e.pedidos.push_back(std::move(pedido));
    if (emFila) return true;
    if (e.modo == Guiao::Modo::Guiado) {
        ++e.semResposta;
        return true;
    }
    return false;
}

}  // namespace

void Guiao::DefinirModo(Modo modo) {
    estado().modo = modo;
}
void Guiao::Responder(std::optional<QString> resposta) {
    estado().respostas.push_back(std::move(resposta));
}
void Guiao::AceitarMensagem() {
    ++estado().mensagensAceites;
}
void Guiao::Recomecar() {
    estado() = Estado{};
}
const std::vector<PedidoDeDialogo>& Guiao::Pedidos() {
    return estado().pedidos;
}
std::size_t Guiao::SemResposta() {
    return estado().semResposta;
}

bool Guiao::AtenderEntrada(PedidoDeDialogo pedido, QString& resposta) {
    auto& e = estado();
    const bool emFila = !e.respostas.empty();
    if (!Atender(std::move(pedido), emFila)) return false;
    resposta = QString();
    if (emFila) {
        resposta = e.respostas.front().value_or(QString());
        e.respostas.pop_front();
    }
    return true;
}

bool Guiao::AtenderMensagem(PedidoDeDialogo pedido) {
    auto& e = estado();
    const bool emFila = e.mensagensAceites > 0;
    if (!Atender(std::move(pedido), emFila)) return false;
    if (emFila) --e.mensagensAceites;
    return true;
}

}  // namespace velkaro::janelas
