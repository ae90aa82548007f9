// SPDX-License-Identifier: MIT
#include "sessao.h"

#include <QCoreApplication>
#include <algorithm>
#include <utility>
#include <vector>

#include "dialogos.h"

namespace velkaro::janelas {
namespace {

QPointer<QWidget> janelaDoManipulador;
std::vector<QPointer<QWidget>> ordemMostradas;
std::function<void()> fimDoPrograma;

}  // namespace

void Mostrar(QWidget& janela) {
    auto& ordem = ordemMostradas;
    ordem.erase(
        std::remove_if(ordem.begin(), ordem.end(),
                       [&](const QPointer<QWidget>& w) { return w.isNull() || w == &janela; }),
        ordem.end());
    ordem.emplace_back(&janela);
    janela.show();
    janela.raise();
}

void Esconder(QWidget& janela) {
    janela.hide();
}

ManipuladorEmCurso::ManipuladorEmCurso(QWidget* janela) : antes_(janelaDoManipulador) {
    janelaDoManipulador = janela;
}

ManipuladorEmCurso::~ManipuladorEmCurso() {
    janelaDoManipulador = antes_;
}

QWidget* JanelaDosDialogos() {
    if (janelaDoManipulador && janelaDoManipulador->isVisible()) return janelaDoManipulador;
    for (auto it = ordemMostradas.rbegin(); it != ordemMostradas.rend(); ++it) {
        if (*it && (*it)->isVisible()) return *it;
    }
    return janelaDoManipulador;
}

QString CaixaDeEntrada(const QString& pergunta, const QString& titulo) {
    return Dialogs::ask(JanelaDosDialogos(), pergunta, titulo);
}

void CaixaDeMensagem(const QString& texto) {
    Dialogs::tell(JanelaDosDialogos(), QStringLiteral("VELKARO"), texto);
}

void TerminarPrograma() {
    if (fimDoPrograma) {
        fimDoPrograma();
        return;
    }
    QCoreApplication::exit(0);
}

void DefinirFimDoPrograma(std::function<void()> fim) {
    fimDoPrograma = std::move(fim);
}

void EsquecerJanelas() {
    ordemMostradas.clear();
    janelaDoManipulador = nullptr;
}

}  // namespace velkaro::janelas
