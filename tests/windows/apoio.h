// SPDX-License-Identifier: MIT
// What the window tests share: dice that give the faces they are told, a fresh program per
// test case, clicks that insist on a visible window, the visible windows
// as one text and the one in front, the event queue run to its end, and real
// dialogs answered while a click runs.
#pragma once

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "Form1.h"
#include "Inicio.h"
#include "Ins.h"
#include "Jogo.h"
#include "arranque.h"
#include "esquema.h"
#include "estado.h"
#include "guiao.h"
#include "mostradas.h"
#include "partida_atual.h"
#include "registo.h"
#include "sair.h"

namespace apoio {

using namespace velkaro;
using namespace velkaro::janelas;

// Gives the faces it is told, in turn, and starts over at the end.
class FacesEmCiclo final : public GeradorAleatorio {
public:
    std::vector<int> faces{3, 3, 4};  // a sum of 10: a point for player A
    std::size_t proxima = 0;
    void SemearDoRelogio() override {}
    float Sortear() override {
        const int face = faces[proxima++ % faces.size()];
        return (static_cast<float>(face) - 0.5F) / 6.0F;
    }
};

inline FacesEmCiclo gerador;

// The offscreen platform's notices about what it cannot do are no faults.
inline void FiltrarAvisos() {
    static const QtMessageHandler anterior = qInstallMessageHandler(
        [](QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
            if (texto.startsWith(QLatin1String("This plugin does not support"))) return;
            anterior(tipo, contexto, texto);
        });
}
inline int fins = 0;  // how many times the program was ended

// The top-level windows in the order they last came to the front: shown,
// raised, or clicked in (a window manager raises the window a click lands in).
class OrdemNaFrente final : public QObject {
public:
    std::vector<QPointer<QWidget>> ordem;  // the one in front last

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() != QEvent::Show && evento->type() != QEvent::ZOrderChange) return false;
        auto* janela = qobject_cast<QWidget*>(objeto);
        if (!janela || !janela->isWindow()) return false;
        std::erase_if(ordem, [&](const QPointer<QWidget>& w) { return w.isNull() || w == janela; });
        ordem.emplace_back(janela);
        return false;
    }
};
inline OrdemNaFrente& Frente() {
    static OrdemNaFrente* frente = [] {
        auto* f = new OrdemNaFrente;
        qApp->installEventFilter(f);
        return f;
    }();
    return *frente;
}

// A fresh program: no windows, a new match record, scripted dialogs and dice,
// then the start-up, up to the start window's first frame at most.
// Whether the desktop asks for high contrast, as the next start-up sees it;
// by default not, whatever this machine's desktop says.
inline bool altoContraste = false;

inline void ComecarSemEsperar(std::vector<int> faces = {3, 3, 4}) {
    FiltrarAvisos();
    RecomecarParaTestes();
    DefinirAltoContraste(altoContraste);
    Guiao::DefinirModo(Guiao::Modo::Guiado);
    gerador = FacesEmCiclo{};
    gerador.faces = std::move(faces);
    UsarGerador(&gerador);
    fins = 0;
    Frente().ordem.clear();
    DefinirFimDoPrograma([] { ++fins; });
    QLocale::setDefault(QLocale::c());
    Arrancar();
}

// The same, and the start-up complete: the game window comes after the start
// window's first frame. A start-up that does not complete fails the test that
// asked for it; what the test checks next would check a half-started program.
inline void Comecar(std::vector<int> faces = {3, 3, 4}) {
    ComecarSemEsperar(std::move(faces));
    // Generous: a sanitizer build on a busy machine is slow, a fault never ends.
    if (!QTest::qWaitFor([] { return Existe(NomeDeJanela::Jogo); }, 30000))
        QTest::qFail("the start-up did not complete within 30 s", __FILE__, __LINE__);
}

inline void Acabar() {
    RecomecarParaTestes();
    QLocale::setDefault(QLocale::c());
}

// A window's control by its layout name, as a user finds it on the screen.
// A name the window does not have, or a control of another kind, ends the
// test program: every use names a control of the layout.
template <typename T = QWidget>
T* ControloDe(QWidget& janela, const char* nome) {
    T* controlo = dynamic_cast<T*>(janela.findChild<QWidget*>(QLatin1String(nome)));
    if (!controlo) qFatal("no control '%s' in '%s'", nome, qPrintable(janela.objectName()));
    return controlo;
}

// The element `indice` of a control array (Image2 of the game window).
inline QLabel* ElementoDe(QWidget& janela, const char* nome, int indice) {
    for (QLabel* elemento : janela.findChildren<QLabel*>(QLatin1String(nome))) {
        if (elemento->property("indice").toInt() == indice) return elemento;
    }
    qFatal("no element %d of '%s'", indice, nome);
}

// A window by the name the test tables use; asking creates it.
inline QWidget& JanelaPorNome(const QString& nome) {
    if (nome == "Inicio") return Inicio();
    if (nome == "Ins") return Ins();
    if (nome == "Jogo") return Jogo();
    if (nome == "Form1") return Form1();
    qFatal("unknown window '%s'", qPrintable(nome));
}

// The visible windows, in a fixed order, joined by '+'. Windows that do not
// exist yet are not created by asking.
inline QString Visiveis() {
    QStringList v;
    if (Existe(NomeDeJanela::Inicio) && Inicio().isVisible()) v << "Inicio";
    if (Existe(NomeDeJanela::Ins) && Ins().isVisible()) v << "Ins";
    if (Existe(NomeDeJanela::Jogo) && Jogo().isVisible()) v << "Jogo";
    if (Existe(NomeDeJanela::Form1) && Form1().isVisible()) v << "Form1";
    return v.join(u'+');
}

// A click a user could make: the button's window must be on the screen.
[[nodiscard]] inline bool Clicar(QPushButton* botao) {
    if (!botao->window()->isVisible() || !botao->isVisible() || !botao->isEnabled()) {
        qWarning("'%s' of hidden window '%s' cannot be clicked", qPrintable(botao->objectName()),
                 qPrintable(botao->window()->windowTitle()));
        return false;
    }
    botao->window()->raise();
    QTest::mouseClick(botao, Qt::LeftButton);
    return true;
}

// The visible window in front, by the name the test tables use.
inline QString NaFrente() {
    const auto& ordem = Frente().ordem;
    for (auto it = ordem.rbegin(); it != ordem.rend(); ++it) {
        if (!*it || !(*it)->isVisible()) continue;
        for (const auto& [nome, qual] :
             {std::pair{"Inicio", NomeDeJanela::Inicio}, std::pair{"Ins", NomeDeJanela::Ins},
              std::pair{"Jogo", NomeDeJanela::Jogo}, std::pair{"Form1", NomeDeJanela::Form1}}) {
            if (Existe(qual) && &JanelaPorNome(nome) == *it) return nome;
        }
    }
    return {};
}

// Runs what the event queue holds, and what that queues in turn, a few
// rounds deep: each round ends when a call queued behind it has run.
inline void CorrerFila() {
    for (int volta = 0; volta < 3; ++volta) {
        bool corrida = false;
        QTimer::singleShot(0, qApp, [&] { corrida = true; });
        if (!QTest::qWaitFor([&] { return corrida; }, 30000))
            QTest::qFail("the event queue did not run within 30 s", __FILE__, __LINE__);
    }
}

// The buttons by the short names the test tables use.
inline QPushButton* BotaoDoPasso(const QString& passo) {
    if (passo == "jogar") return ControloDe<QPushButton>(Inicio(), "CmdJogar");
    if (passo == "regras") return ControloDe<QPushButton>(Inicio(), "CmdIns");
    if (passo == "sair") return ControloDe<QPushButton>(Inicio(), "CmdSair");
    if (passo == "ins.menu") return ControloDe<QPushButton>(Ins(), "CmdMenu");
    if (passo == "lancar") return ControloDe<QPushButton>(Jogo(), "CmdGerar1");
    if (passo == "jogo.menu") return ControloDe<QPushButton>(Jogo(), "CmdMenu");
    if (passo == "terminar") return ControloDe<QPushButton>(Jogo(), "CmdTer");
    if (passo == "form1.menu") return ControloDe<QPushButton>(Form1(), "Command1");
    qFatal("unknown step '%s'", qPrintable(passo));
}

// Clicks a sequence of steps; after each one some window must still be
// visible unless the program was ended.
[[nodiscard]] inline bool Percorrer(const QString& passos) {
    for (const QString& passo : passos.split(u' ', Qt::SkipEmptyParts)) {
        if (!Clicar(BotaoDoPasso(passo))) return false;
        if (fins == 0 && Visiveis().isEmpty()) {
            qWarning("no window visible after '%s'", qPrintable(passo));
            return false;
        }
    }
    return true;
}

// A name between U+2068 FIRST STRONG ISOLATE and U+2069 POP DIRECTIONAL
// ISOLATE, as the windows draw it inside their own texts.
inline QString Isolado(const QString& nome) {
    return QChar(u'\u2068') + nome + QChar(u'\u2069');
}

// A name as the windows draw it where it fits, from the text the test expects
// to see of it (its control characters already written out as blanks):
// isolated; the empty name stays empty.
inline QString Mostrado(const QString& visto) {
    return visto.isEmpty() ? visto : Isolado(visto);
}

// Whether a box shows the name the test expects to see as `visto`: whole, or
// its beginning and an ellipsis within the box.
inline bool MostraNome(const QLineEdit* caixa, const QString& visto) {
    const QString t = caixa->text();
    if (t == Mostrado(visto)) return true;
    QString inicio = t.mid(1).chopped(2);
    // Cut inside a joining script, the last letter keeps its joined form
    // through a zero width joiner before the ellipsis.
    if (inicio.endsWith(QChar(u'\u200D'))) inicio.chop(1);
    return t.startsWith(QChar(u'\u2068')) && t.endsWith(QStringLiteral("\u2026\u2069")) &&
           Mostrado(visto).mid(1).startsWith(inicio) &&
           caixa->fontMetrics().horizontalAdvance(t) < caixa->contentsRect().width();
}

// Starts a match with the given names through the dialog seam.
[[nodiscard]] inline bool NovoJogo(const QString& a = "Ana", const QString& b = "Rui") {
    Guiao::Responder(a);
    Guiao::Responder(b);
    return Clicar(ControloDe<QPushButton>(Inicio(), "CmdJogar")) && Jogo().isVisible();
}

// What a window's boxes show, named in the order given.
inline QStringList TextosDe(QWidget& janela, const QStringList& caixas) {
    QStringList textos;
    for (const QString& caixa : caixas)
        textos << ControloDe<QLineEdit>(janela, qPrintable(caixa))->text();
    return textos;
}

// A match of three plays, one point for A among them, ended: what the
// statistics show of the plays, A's frequency and B's. Empty where a click
// could not be made.
[[nodiscard]] inline QStringList UmPontoEmTres() {
    gerador.faces = {3, 3, 4, 1, 1, 1, 1, 1, 2};
    gerador.proxima = 0;
    if (!NovoJogo()) return {};
    for (int i = 0; i < 3; ++i) {
        if (!Clicar(ControloDe<QPushButton>(Jogo(), "CmdGerar1"))) return {};
    }
    if (!Clicar(ControloDe<QPushButton>(Jogo(), "CmdTer"))) return {};
    return TextosDe(Form1(), {"Text1", "Text4", "Text5"});
}

// What a screen reader says a control is.
inline QString NomeAcessivel(QWidget* controlo) {
    return QAccessible::queryAccessibleInterface(controlo)->text(QAccessible::Name);
}

// Runs `acao` for each new modal dialog while `clique` runs.
inline void ComDialogos(const std::function<void(QWidget*)>& acao,
                        const std::function<void()>& clique) {
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        QWidget* d = QApplication::activeModalWidget();
        if (!d || !d->isVisible() || d->property("tratado").toBool()) return;
        d->setProperty("tratado", true);
        acao(d);
        // A failed check inside `acao` must not leave the dialog blocking.
        if (auto* dialogo = qobject_cast<QDialog*>(d); dialogo && dialogo->isVisible()) {
            dialogo->reject();
        }
    });
    vigia.start(10);
    clique();
    vigia.stop();
}

inline QString LegendaJogar() {
    return Legenda(ControloDe<QPushButton>(Inicio(), "CmdJogar"));
}

inline std::size_t Contar(PedidoDeDialogo::Tipo tipo) {
    std::size_t n = 0;
    for (const auto& p : Guiao::Pedidos()) n += p.tipo == tipo ? 1 : 0;
    return n;
}

}  // namespace apoio
