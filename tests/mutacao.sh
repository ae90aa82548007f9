#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Plants a fixed list of faults, each a plausible real bug, one at a time, in
# a scratch copy of this tree, builds it and runs the tests that should see
# it; reports every fault the tests let through. Slow: run it by hand, never
# in CI.
#   tests/mutacao.sh [-j N] [REGEX]  only the faults whose name matches REGEX
#   tests/mutacao.sh -n              only check that each fault's code is there
# The scratch copy and its build stay in ${VELKARO_MUTACAO:-/tmp/velkaro-mutacao}
# between runs, so a second run rebuilds only what changed. Needs what
# ./build.sh test needs, and perl.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=4 so_verificar=
while getopts j:n opcao; do
    case $opcao in
    j) jobs=$OPTARG ;;
    n) so_verificar=1 ;;
    *) sed -n '7,8p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
filtro=${1:-}

raiz=${VELKARO_MUTACAO:-/tmp/velkaro-mutacao}
copia=$raiz/fonte
build=$raiz/build
mkdir -p "$copia"

# Test groups, as ctest arguments.
declare -A grupo=(
    [nucleo]="-E ^(janelas|smoke|packaging|test_assets|sem_ecra|opcoes|ecra_perdido)"
    [janelas]="-R ^janelas_"
)
testes_de() { # testes_de TESTES: a group's name or a ctest -R expression
    echo "${grupo[$1]:--R $1}"
}

nomes=() ficheiros=() testes=() antigos=() novos=()
# falha NAME FILE TESTS OLD NEW: OLD occurs exactly once in FILE and becomes NEW.
falha() {
    nomes+=("$1") ficheiros+=("$2") testes+=("$3") antigos+=("$4") novos+=("$5")
}

# --- the faults ---------------------------------------------------------------
# Each: falha NAME FILE TESTS OLD NEW. TESTS is a group (nucleo: the match
# logic's; janelas: the windows' headless tests) or a ctest -R expression.
# Faults no normal build can show are at the end, not run.

# core/: the match logic.
falha "frequency rounded through a double" core/src/estatisticas.cpp nucleo \
    $'    const std::int64_t centesimas = (pontos * 20000 + jogadas) / (2 * jogadas);\n    return static_cast<double>(centesimas) / 100.0;' \
    $'    return __builtin_round(static_cast<double>(pontos) / static_cast<double>(jogadas) * 10000) / 100;'
falha "B's frequency from A's wins" core/src/estatisticas.cpp nucleo \
    'PercentagemArredondada(partida.VitoriasB, jogadas)' \
    'PercentagemArredondada(partida.VitoriasA.value_or(0), jogadas)'
falha "statistics of a match without plays" core/src/estatisticas.cpp nucleo \
    'if (jogadas == 0) return false;' 'if (jogadas < 0) return false;'
falha "a sum of 9 scores for nobody" core/src/lancamento.cpp nucleo \
    'lancamento.Soma == 9.0F' 'lancamento.Soma == 8.0F'
falha "faces from 0 to 5" core/src/lancamento.cpp nucleo \
    'static_cast<int>(static_cast<double>(r) * 6.0) + 1)' 'static_cast<int>(static_cast<double>(r) * 6.0))'
falha "a draw gives B the lead" core/src/lancamento.cpp nucleo \
    '} else if (b > a) {' '} else if (b >= a) {'
falha "B leads under A's name" core/src/lancamento.cpp nucleo \
    $'        lancamento.Lider = Jogador::JogadorB;\n        lancamento.TextoLider = partida.NomeB;' \
    $'        lancamento.Lider = Jogador::JogadorB;\n        lancamento.TextoLider = partida.NomeA;'
falha "a throw is not counted as a play" core/src/lancamento.cpp nucleo \
    $'    partida.Jogadas = partida.Jogadas.value_or(0) + 1;\n' ''
falha "a frequency keeps a trailing zero" core/src/formato.cpp nucleo \
    $'while (texto.back() == \'0\') texto.pop_back();' $'if (texto.back() == \'0\') texto.pop_back();'
falha "the decimal separator ignored" core/src/formato.cpp nucleo \
    $'            texto.replace(ponto, 1, separadorDecimal);\n' ''
falha "counts wrap at 32768" core/src/formato.cpp nucleo \
    'return std::to_string(valor);' 'return std::to_string(static_cast<std::int16_t>(valor));'
falha "draws from a bit too low" core/src/gerador.cpp nucleo \
    'return static_cast<float>(Proximo() >> 40) * 0x1.0p-24F;' \
    'return static_cast<float>(Proximo() >> 41) * 0x1.0p-24F;'
falha "the clock's reading not mixed in" core/src/gerador.cpp nucleo \
    'estado_[0] ^= leitura * 0x9E3779B97F4A7C15ULL;' 'estado_[0] ^= 0x9E3779B97F4A7C15ULL;'
falha "a new match keeps B's wins" core/src/partida.cpp nucleo \
    $'    VitoriasB = 0;\n    NomeA = std::move(nomeA);' $'    NomeA = std::move(nomeA);'
falha "leaving the statistics keeps the plays" core/src/partida.cpp nucleo \
    $'    VitoriasB = 0;\n    Jogadas = 0;\n}' $'    VitoriasB = 0;\n}'
falha "equal names compare unequal" core/include/velkaro/texto.h "nucleo" \
    'return a.texto_ == b.texto_ || a.str() == b.str();' 'return a.texto_ == b.texto_;'

# windows/: the four windows.
falha "a new match leaves the last throw's boxes" windows/Inicio.cpp janelas \
    $'        Jogo().LimparResultados();\n' ''
falha "CONTINUAR asks the names again" windows/Inicio.cpp janelas \
    'if (Legenda(CmdJogar) == QStringLiteral("JOGAR")) {' 'if (!Legenda(CmdJogar).isEmpty()) {'
falha "JOGAR's tooltip says it continues" windows/Inicio.cpp janelas \
    'CmdJogar->setToolTip(legenda == QStringLiteral("JOGAR")' 'CmdJogar->setToolTip(legenda != QStringLiteral("JOGAR")'
falha "the rules' MENU leaves no window" windows/Ins.cpp janelas \
    $'    Esconder(*this);\n    Mostrar(Inicio());' $'    Esconder(*this);'
falha "B's box shows A's wins" windows/Jogo.cpp janelas \
    'DefinirTexto(TxtPont2, Q(TextoDeValor(partida.VitoriasB)));' \
    'DefinirTexto(TxtPont2, Q(TextoDeValor(partida.VitoriasA)));'
falha "a die shows the next face" windows/Jogo.cpp janelas \
    'CopiarImagem(Image2.at(static_cast<std::size_t>(face) - 1), dados[i]);' \
    'CopiarImagem(Image2.at(static_cast<std::size_t>(face) % 6), dados[i]);'
falha "a throw is not announced" windows/Jogo.cpp janelas \
    $'    Anunciar(*this, Relato(dados, lancamento));\n' ''
falha "MENU of the game does not pause" windows/Jogo.cpp janelas \
    $'    Inicio().DefinirModo(QStringLiteral("CONTINUAR"));\n' ''
falha "TERMINAR leaves CONTINUAR" windows/Jogo.cpp janelas \
    $'    Inicio().DefinirModo(QStringLiteral("JOGAR"));\n' ''
falha "the statistics say B's frequency for A" windows/Form1.cpp janelas \
    'TextoDeValor(partida.NomeA), Text2, Text4)' 'TextoDeValor(partida.NomeA), Text2, Text5)'
falha "the statistics show A's wins for B" windows/Form1.cpp janelas \
    'DefinirTexto(Text3, Q(TextoDeValor(partida.VitoriasB)));' \
    'DefinirTexto(Text3, Q(TextoDeValor(partida.VitoriasA)));'
falha "MENU of the statistics keeps the counts" windows/Form1.cpp janelas \
    $'    APartida().ZerarContagens();\n' ''

# windows/: the adapter.
falha "a shown window is not raised" windows/mostradas.cpp janelas \
    $'    janela.show();\n    janela.raise();' $'    janela.show();'
falha "dialogs go to the window shown last" windows/dialogos.cpp janelas \
    $'    if (manipulador && manipulador->isVisible()) return manipulador;\n' ''
falha "the message box guesses markup" windows/dialogos.cpp janelas \
    $'    caixa.setTextFormat(Qt::PlainText);\n' ''
falha "Cancel in English" windows/dialogos.cpp janelas \
    'setCancelButtonText(QStringLiteral("Cancelar"))' 'setCancelButtonText(QStringLiteral("Cancel"))'
falha "a prompt after another does not wait for the reader" windows/dialogos.cpp janelas \
    'if (!QAccessible::isActive() || !desde.isValid()' 'if (true || !desde.isValid()'
falha "activations handed on without a limit" windows/ativa.cpp janelas \
    'if (++rajada.feitas > 8) return;' '++rajada.feitas;'
falha "the handler's window is never noted" windows/manipulador.cpp janelas \
    $'    Atual() = janela;\n' ''
falha "SAIR ends with a failure" windows/sair.cpp '^smoke_xvfb$' \
    'QCoreApplication::exit(0);' 'QCoreApplication::exit(1);'
falha "the dice asked for are not the ones thrown" windows/partida_atual.cpp janelas \
    'return e.gerador ? *e.gerador : e.geradorDoSistema;' 'return e.geradorDoSistema;'
falha "a fresh program keeps the last match" windows/estado.cpp janelas \
    $'    RecomecarPartida();\n' ''
falha "a fresh program's first prompt waits for the last program's" windows/estado.cpp janelas \
    $'    EsquecerUltimaPergunta();\n' ''
falha "a fresh program inherits the activations handed on" windows/estado.cpp janelas \
    $'    EsquecerCorrecoes();\n' ''
falha "a window's load step never runs" windows/registo.cpp janelas \
    $'        janela->Carregar();\n' ''
falha "the start window is not laid out again" windows/registo.cpp janelas \
    'e.jogo.get(), e.inicio.get(), e.ins.get(), e.form1.get()' 'e.jogo.get(), e.ins.get(), e.form1.get()'
falha "the windows get no icon" windows/arranque.cpp janelas \
    $'    QApplication::setWindowIcon(IconeDoPrograma());\n' ''
falha "the icon at one size only" windows/icone.cpp '^janelas_icone$' \
    'tamanhos << QSize(imagem.lado, imagem.lado);' \
    'if (tamanhos.isEmpty()) tamanhos << QSize(imagem.lado, imagem.lado);'
falha "the windows' icon built in as it is" assets/CMakeLists.txt '^janelas_icone$' \
    $'    OPTIONS --compress-algo zlib --threshold 0\n' ''
falha "the windows' icon read as PNGs" windows/icone.cpp '^janelas_icone$' \
    'recurso), "bmp");' 'recurso), "png");'
falha "no session bus of the user's" windows/ambiente.cpp '^smoke_sem_barramento$' \
    'if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))' 'if (false)'
falha "a hung-up descriptor counted closed" windows/ambiente.cpp '^janelas_ambiente$' \
    'if ((lote[i].revents & POLLNVAL) == 0) ++abertos;' 'if (lote[i].revents == 0) ++abertos;'
falha "descriptors counted past the range" windows/ambiente.cpp '^janelas_ambiente$' \
    'const rlim_t n = std::min(Lote, ate - primeiro);' 'const rlim_t n = Lote;'
falha "--version without its blank" windows/opcoes.cpp '^(janelas_opcoes|opcoes)$' \
    'QStringLiteral("velkaro " VELKARO_VERSION "\n")' 'QStringLiteral("velkaro" VELKARO_VERSION "\n")'
falha "a Qt option's value taken for an argument" windows/opcoes.cpp '^(janelas_opcoes|opcoes)$' \
    $'            if (i + 1 == argc) return Erro("falta o valor da opção", argumento);\n            ++i;\n' \
    $'            if (i + 1 == argc) return Erro("falta o valor da opção", argumento);\n'
falha "the lost display is not named" windows/ecra.cpp '^(janelas_ecra|ecra_perdido_inicio)$' \
    '.arg(nome.isEmpty() ? QString() : u'"' '"' + nome);' '.arg(QString());'
falha "a broken X connection is not recognised" windows/ecra.cpp '^(janelas_ecra|ecra_perdido_inicio)$' \
    'texto.startsWith(u"The X11 connection broke")' 'texto.startsWith(u"The X11 connection broken")'
falha "a destroyed window is not closed" windows/destruidas.cpp '^smoke_destruida_openbox$' \
    $'    janela->close();\n    if (!nativa' $'    if (!nativa'
falha "the end waits for no Qt thread" windows/fim.cpp '^janelas_saida$' \
    'if (FiosDoQt(fica) == 0) return true;' 'return true;'
falha "colours read as RGB, not BGR" windows/unidades.cpp janelas \
    'return QColor(static_cast<int>(cor & 0xFFu), static_cast<int>((cor >> 8) & 0xFFu),' \
    'return QColor(static_cast<int>((cor >> 16) & 0xFFu), static_cast<int>((cor >> 8) & 0xFFu),'
falha "a control as high as it is wide" windows/unidades.cpp janelas \
    'return {Pixels(esquerda), Pixels(topo), Pixels(largura), Pixels(altura)};' \
    'return {Pixels(esquerda), Pixels(topo), Pixels(largura), Pixels(largura)};'
falha "the script face bold only when asked" windows/unidades.cpp janelas \
    'negrito = negrito || s.sempreNegrito;' 'negrito = negrito && s.sempreNegrito;'
falha "no stand-in installed keeps the face asked for" windows/unidades.cpp janelas \
    $'    escolhida.setFamilies(familias);\n    return escolhida;\n}' $'    return fonte;\n}'
falha "text readable at 3:1 only" windows/esquema.cpp janelas \
    'if (Contraste(texto, fundo) >= 4.5 || (EsquemaHabitual() && !AltoContraste())) return texto;' \
    'if (Contraste(texto, fundo) >= 3.0 || (EsquemaHabitual() && !AltoContraste())) return texto;'
falha "luminance weighs red as green" windows/esquema.cpp janelas \
    'return 0.2126 * canal(cor.redF()) + 0.7152 * canal(cor.greenF())' \
    'return 0.7152 * canal(cor.redF()) + 0.2126 * canal(cor.greenF())'
falha "a label's caption guessed as markup" windows/controlos.cpp janelas \
    $'    rotulo->setTextFormat(Qt::PlainText);\n    rotulo->setText(legenda);' \
    $'    rotulo->setTextFormat(Qt::AutoText);\n    rotulo->setText(legenda);'
falha "a button is the window's default" windows/controlos.cpp janelas \
    'b->setDefault(false);' 'b->setDefault(true);'
falha "result boxes can be typed in" windows/controlos.cpp janelas \
    $'    t->setReadOnly(true);\n' ''
falha "the layout's tab order backwards" windows/controlos.cpp janelas \
    'if (anterior) QWidget::setTabOrder(anterior, w);' 'if (anterior) QWidget::setTabOrder(w, anterior);'
falha "a hidden box lays its text out in each new face" windows/controlos.cpp janelas \
    'FontChange && !jaMostrada_' 'FontChange && false'
falha "a box first shown keeps its text in an earlier face" windows/controlos.cpp janelas \
    $'    jaMostrada_ = true;\n    AssentarFace();' '    jaMostrada_ = true;'
falha "a hidden box drawn keeps its text in an earlier face" windows/controlos.cpp janelas \
    $'    AssentarFace();\n    QLineEdit::paintEvent' '    QLineEdit::paintEvent'
falha "a shown window keeps the focus where it was" windows/janela.cpp janelas \
    $'    if (!evento->spontaneous()) {\n        if (focoAoMostrar_' \
    $'    if ((false)) {\n        if (focoAoMostrar_'
falha "a relayout keeps the names' old shortening" windows/janela.cpp janelas \
    $'    RefazerNomes(*this);\n' ''
falha "keypad Enter does not click" windows/acessibilidade.cpp janelas \
    'if (evento->key() != Qt::Key_Return && evento->key() != Qt::Key_Enter) return false;' \
    'if (evento->key() != Qt::Key_Return) return false;'
falha "windows are no frames to screen readers" windows/acessibilidade.cpp janelas \
    $'    if (w->isWindow()) return new QAccessibleWidget(w, QAccessible::Window);\n' ''
falha "the name memory ignores the width" windows/nomes.cpp janelas \
    'return l.largura == largura && l.nome == nome;' 'return l.nome == nome;'
falha "an isolate a name opens is left open" windows/nomes.cpp janelas \
    'texto += QString(abertos + 1, FimDoIsolamento);' 'texto += QString(1, FimDoIsolamento);'
falha "a line separator breaks the name's line" windows/nomes.cpp janelas \
    $'        case QChar::Separator_Line:\n' ''
falha "no relayout when the factor changes" windows/lugar.cpp janelas \
    $'    if (v.aoMudar) v.aoMudar();\n' ''
falha "the factor's floor at a half" windows/lugar.cpp janelas \
    'constexpr qreal FatorMinimo = 0.25;' 'constexpr qreal FatorMinimo = 0.5;'
falha "scaled lengths truncated" windows/lugar.cpp janelas \
    'return fator == 1 ? pixels : qRound(pixels * fator);' \
    'return fator == 1 ? pixels : static_cast<int>(pixels * fator);'
falha "the first window maps before its frame is known" windows/moldura.cpp '^smoke_lugar_' \
    'return QGuiApplication::platformName() == QLatin1String("xcb");' 'return false;'
falha "the first window never waits for its frame" windows/lugar.cpp '^smoke_lugar_' \
    'if (MolduraConta(*janela_, janela_->geometry(), posicaoManual_)) {' 'if (false) {'
falha "where the first window goes never counts its frame" windows/lugar.cpp '^smoke_lugar_linha$' \
    'return DentroDaArea(cliente, {}, e) != DentroDaArea(cliente, MolduraMaior, e);' 'return false;'
falha "a panel's work area left unheeded" windows/lugar.cpp '^smoke_painel_' \
    'for (const auto sinal : {&QScreen::availableGeometryChanged, &QScreen::geometryChanged}) {' \
    'for (const auto sinal : {&QScreen::geometryChanged}) {'
falha "a hidden window forgets where it was" windows/lugar.cpp janelas \
    'if (evento->type() == QEvent::Hide) aoEsconder_ = janela_->geometry().topLeft();' \
    'if (evento->type() == QEvent::Hide) aoEsconder_.reset();'

# Faults no normal build can show, and why; not run.
# - "<=" made "<" in the test of whether a name fits (nomes.cpp, TextoComNome):
#   the same text either way. A name that fits exactly goes on to be
#   shortened, and Qt's elidedText gives back any text that fits, to the 64th
#   of a pixel; the isolates around the name stop kerning across them, so the
#   name alone is never wider than it is in the whole text.
# - Points to pixels truncated, not rounded (unidades.cpp, PixelsDaFonte):
#   every size the layouts use is a multiple of 0.75 pt, whose pixels are whole.
# - The label's plain text dropped in Rotulo (controlos.cpp): DefinirLegenda
#   sets it again with every caption. The same for setAutoDefault(false) on a
#   button: it is Qt's own default outside a dialog.
# - The tab order left out (controlos.cpp, OrdemDeTabulacao): every layout
#   makes its tab stops in their tab order already, which is Qt's default.
# - The pooled threads not counted among Qt's (fim.cpp, EhFioDoQt): the end
#   only waits less; the leak check it protects runs in the sanitizer build
#   (./build.sh test --sanitize), and trips only under load.
# - The dialogs' script for tests (guiao.cpp) is the tests' own seam: a fault
#   there changes what the tests script, never what a player sees.
# - Dialogs announced as modal to GNOME under Wayland (modal.cpp): built only
#   with Qt older than 6.8 and the Wayland headers, and seen only under GNOME
#   Shell on Wayland (tests/smoke/gnome_wayland.sh, by hand).
# - GDK_GL and NO_AT_BRIDGE (ambiente.cpp): they keep GTK's OpenGL and its
#   accessibility bridge from loading under GNOME's platform theme, a cost at
#   start-up that bench/windows/run-startup.sh measures and no test times.

# Exactly one occurrence, replaced as text: a fault whose code has moved is
# reported, never silently planted nowhere.
plantar() { # plantar I FILE
    ANTIGO=${antigos[$1]} NOVO=${novos[$1]} perl -0777 -i -pe '
        my $n = () = /\Q$ENV{ANTIGO}\E/g;
        die "is there $n times\n" unless $n == 1;
        s/\Q$ENV{ANTIGO}\E/$ENV{NOVO}/;' "$2"
}

if [ -n "$so_verificar" ]; then
    falhou=0
    for i in "${!nomes[@]}"; do
        cp "${ficheiros[$i]}" "$raiz/verificar" 2>/dev/null || { echo "STALE     ${nomes[$i]}: no file ${ficheiros[$i]}"; falhou=1; continue; }
        plantar "$i" "$raiz/verificar" 2>"$raiz/perl.log" ||
            { echo "STALE     ${nomes[$i]}: the code to change $(cat "$raiz/perl.log")"; falhou=1; }
    done
    echo "${#nomes[@]} faults listed"
    exit $falhou
fi

# --- the scratch copy ---------------------------------------------------------
# Only files whose content changed are copied, so that the build stays
# incremental; files gone from the tree go from the copy too.
echo "Copying the tree to $copia"
while IFS= read -r -d '' f; do
    [ -f "$f" ] || continue
    if ! cmp -s "$f" "$copia/$f"; then
        mkdir -p "$copia/$(dirname "$f")"
        cp -p "$f" "$copia/$f"
    fi
done < <(git ls-files -z --cached --others --exclude-standard)
(cd "$copia" && find . -type f -not -path './.git/*' -print0) |
    while IFS= read -r -d '' f; do
        f=${f#./}
        [ -e "$f" ] || rm -f "$copia/$f"
    done

construir() {
    cmake --build "$build" --parallel "$jobs" >"$raiz/build.log" 2>&1
}
correr() { # correr TESTES
    # shellcheck disable=SC2046
    (cd "$build" && ctest $(testes_de "$1") --parallel "$jobs" --timeout 300 >"$raiz/ctest.log" 2>&1)
}

[ -f "$build/CMakeCache.txt" ] ||
    cmake -S "$copia" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELKARO_BUILD_BENCHMARKS=OFF >"$raiz/cmake.log" 2>&1 ||
    { echo "configuring failed: $raiz/cmake.log" >&2; exit 1; }
construir || { echo "the tree does not build without a fault: $raiz/build.log" >&2; exit 1; }

# Every test a fault is run against passes without one.
declare -A vistos=()
for alvo in "${testes[@]}"; do
    [ -n "${vistos[$alvo]:-}" ] && continue
    vistos[$alvo]=1
    correr "$alvo" || { echo "without a fault, tests '$alvo' fail: $raiz/ctest.log" >&2; exit 1; }
done

# --- one fault at a time ------------------------------------------------------
apanhadas=0 total=0
sobreviventes=() caducas=()
for i in "${!nomes[@]}"; do
    nome=${nomes[$i]}
    [[ -z $filtro || $nome =~ $filtro ]] || continue
    ficheiro=$copia/${ficheiros[$i]}
    total=$((total + 1))
    inicio=$SECONDS
    if [ ! -f "$ficheiro" ]; then
        caducas+=("$nome: no file ${ficheiros[$i]}")
        echo "STALE     $nome: no file ${ficheiros[$i]}"
        continue
    fi
    cp -p "$ficheiro" "$raiz/original"
    if ! plantar "$i" "$ficheiro" 2>"$raiz/perl.log"; then
        caducas+=("$nome: the code to change ${ficheiros[$i]}: $(cat "$raiz/perl.log")")
        echo "STALE     $nome: the code to change $(cat "$raiz/perl.log")"
        cp -p "$raiz/original" "$ficheiro"
        continue
    fi
    if ! construir; then
        caducas+=("$nome: does not compile")
        echo "STALE     $nome: does not compile (see $raiz/build.log)"
        cp "$raiz/original" "$ficheiro"
        continue
    fi
    if correr "${testes[$i]}"; then
        sobreviventes+=("$nome")
        echo "SURVIVES  $nome ($((SECONDS - inicio)) s)"
    else
        apanhadas=$((apanhadas + 1))
        echo "caught    $nome ($((SECONDS - inicio)) s): $(grep -m3 -oE '[0-9]+ - [^ ]+' "$raiz/ctest.log" | sed 's/^[0-9]* - //' | paste -sd, -)"
    fi
    # A fresh timestamp: the next build compiles the file back.
    cp "$raiz/original" "$ficheiro"
done
construir || true

echo
echo "Caught: $apanhadas of $total"
for s in "${sobreviventes[@]}"; do echo "  survives: $s"; done
for c in "${caducas[@]}"; do echo "  stale: $c"; done
[ ${#sobreviventes[@]} -eq 0 ] && [ ${#caducas[@]} -eq 0 ]
