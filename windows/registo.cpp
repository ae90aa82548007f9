// SPDX-License-Identifier: MIT
#include "registo.h"

#include <initializer_list>
#include <memory>

#include "Form1.h"
#include "Inicio.h"
#include "Ins.h"
#include "Jogo.h"

namespace velkaro::janelas {
namespace {

struct Estado {
    std::unique_ptr<JanelaJogo> jogo;
    std::unique_ptr<JanelaInicio> inicio;
    std::unique_ptr<JanelaIns> ins;
    std::unique_ptr<JanelaForm1> form1;
};

// Never destroyed by the exit handlers: when the display goes away Qt ends
// the program with exit(), and no widget may be touched then. The normal end
// destroys the windows itself (DestruirJanelas); this pointer keeps what is
// left reachable until the process is gone.
Estado& estado() {
    static Estado* const e = new Estado;
    return *e;
}

// First use creates the window and runs its load step, then the caller's
// operation goes on. The pointer is kept before the load step so that the step
// can reach its own window by name.
template <typename T>
T& PorNome(std::unique_ptr<T>& janela) {
    if (!janela) {
        janela = std::make_unique<T>();
        janela->Carregar();
    }
    return *janela;
}

}  // namespace

JanelaJogo& Jogo() {
    return PorNome(estado().jogo);
}
JanelaInicio& Inicio() {
    return PorNome(estado().inicio);
}
JanelaIns& Ins() {
    return PorNome(estado().ins);
}
JanelaForm1& Form1() {
    return PorNome(estado().form1);
}

bool Existe(NomeDeJanela nome) {
    const auto& e = estado();
    switch (nome) {
        case NomeDeJanela::Jogo:
            return e.jogo != nullptr;
        case NomeDeJanela::Inicio:
            return e.inicio != nullptr;
        case NomeDeJanela::Ins:
            return e.ins != nullptr;
        case NomeDeJanela::Form1:
            return e.form1 != nullptr;
    }
    return false;
}

void ParaCadaJanela(const std::function<void(Janela&)>& fazer) {
    auto& e = estado();
    for (Janela* janela :
         std::initializer_list<Janela*>{e.jogo.get(), e.inicio.get(), e.ins.get(), e.form1.get()}) {
        if (janela) fazer(*janela);
    }
}

void DestruirJanelas() {
    auto& e = estado();
    e.form1.reset();
    e.ins.reset();
    e.inicio.reset();
    e.jogo.reset();
}

}  // namespace velkaro::janelas
