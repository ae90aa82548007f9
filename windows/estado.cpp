// SPDX-License-Identifier: MIT
#include "estado.h"

#include <QApplication>
#include <QIcon>

#include "arranque.h"
#include "ativa.h"
#include "dialogos.h"
#include "esquema.h"
#include "guiao.h"
#include "lugar.h"
#include "manipulador.h"
#include "mostradas.h"
#include "nomes.h"
#include "partida_atual.h"
#include "registo.h"
#include "sair.h"

namespace velkaro::janelas {

void RecomecarParaTestes() {
    EsquecerArranque();
    // The screens' watcher lays the windows out: it goes first.
    EsquecerLugares();
    EsquecerMostradas();
    EsquecerManipulador();
    DestruirJanelas();
    RecomecarPartida();
    EsquecerNomesDitos();
    Guiao::Recomecar();
    EsquecerUltimaPergunta();
    EsquecerCorrecoes();
    DefinirAltoContraste(std::nullopt);
    DefinirFimDoPrograma(nullptr);
    QApplication::setWindowIcon(QIcon());
}

}  // namespace velkaro::janelas
