// SPDX-License-Identifier: MIT
// Every piece of the program's global state, with the room that owns it and
// what puts it back as at the start of a run:
//
// | state                                          | owner           | reset                     |
// |------------------------------------------------|-----------------|---------------------------|
// | a start-up that has not ended yet              | `arranque`      | EsquecerArranque          |
// | the four windows                               | `registo`       | DestruirJanelas           |
// | the match record, one for the run, and the     | `partida_atual` | RecomecarPartida          |
// |   random source                                |                 |                           |
// | the order the windows were shown in            | `mostradas`     | EsquecerMostradas         |
// | the window whose handler runs                  | `manipulador`   | EsquecerManipulador       |
// | what SAIR does (a recorder, in tests)          | `sair`          | DefinirFimDoPrograma      |
// | the dialogs' scripted answers and requests     | `guiao`         | Guiao::Recomecar          |
// | when the last prompt closed                    | `dialogos`      | EsquecerUltimaPergunta    |
// | the activations handed on this second          | `ativa`         | EsquecerCorrecoes         |
// | the screens watched, the windows' factor, the  | `lugar`         | EsquecerLugares           |
// |   frame last seen                              |                 |                           |
// | the names said last                            | `nomes`         | EsquecerNomesDitos        |
// | whether the desktop asks for high contrast     | `esquema`       | DefinirAltoContraste      |
// | the application's window icon (Qt's)           | `arranque`      | setWindowIcon(QIcon())    |
//
// Set once for the process, and never reset: the environment Qt reads
// (`ambiente`), the exit handler that waits for Qt's threads (`fim`), Qt's
// message handler and what it holds back at start-up (`ecra`), the filter of
// destroyed windows (`destruidas`), the accessibility factory and the filter
// of one warning of Qt's bridge (`acessibilidade`), the filter of stale focus
// events and the hand-over of activations to a window on the screen
// (`ativa`), the X functions that ask for a window's frame (`moldura`), and
// the Wayland shell of the dialogs (`modal`).
#pragma once

namespace velkaro::janelas {

// Between test cases: everything in the table above as at the start of a run,
// the windows destroyed.
void RecomecarParaTestes();

}  // namespace velkaro::janelas
