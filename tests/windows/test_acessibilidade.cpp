// SPDX-License-Identifier: MIT
// What a screen reader or a keyboard user meets: the text of every box at
// every offset, what Tab to a box reports, the labels of the boxes, the
// statistics said once, where the focus is when a window is shown, the
// dialogs' modal state and the pause between them, the activations handed on,
// and readable colours in every colour scheme.
#include <QAccessible>
#include <QApplication>
#include <QInputDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QMessageBox>
#include <QPalette>
#include <QStyle>
#include <QTimer>
#include <functional>

#include "apoio.h"
#include "esquema.h"
#include "ouvinte.h"
#ifdef VELKARO_PLATAFORMA_PRIVADA
#include <qpa/qwindowsysteminterface.h>
#endif
#include "unidades.h"

using namespace apoio;

Q_DECLARE_METATYPE(QAccessible::TextBoundaryType)

namespace {

QAccessibleTextInterface* TextoDe(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->textInterface() : nullptr;
}

struct Pedaco {
    QString texto;
    int inicio;
    int fim;
};

Pedaco Perguntar(QAccessibleTextInterface* t, int tipo, int offset,
                 QAccessible::TextBoundaryType limite) {
    Pedaco p{{}, -9, -9};
    if (tipo < 0) p.texto = t->textBeforeOffset(offset, limite, &p.inicio, &p.fim);
    if (tipo == 0) p.texto = t->textAtOffset(offset, limite, &p.inicio, &p.fim);
    if (tipo > 0) p.texto = t->textAfterOffset(offset, limite, &p.inicio, &p.fim);
    return p;
}

// The usual scheme, GNOME's Adwaita:dark as Qt 6.4 reads it, a high-contrast
// inverse scheme and KDE's Breeze Dark.
QPalette Esquema(const QString& nome) {
    QPalette p = QApplication::style()->standardPalette();
    const auto pintar = [&p](std::initializer_list<std::pair<QPalette::ColorRole, const char*>> cores) {
        for (const auto& [papel, cor] : cores) p.setColor(papel, QColor(cor));
    };
    if (nome == "Adwaita:dark") {
        pintar({{QPalette::WindowText, "#f0f0f0"}, {QPalette::Button, "#323232"},
                {QPalette::Dark, "#212121"}, {QPalette::Text, "#f0f0f0"},
                {QPalette::ButtonText, "#f0f0f0"}, {QPalette::Base, "#242424"},
                {QPalette::Window, "#323232"}, {QPalette::Highlight, "#308cc6"},
                {QPalette::HighlightedText, "#f0f0f0"}});
    } else if (nome == "HighContrastInverse") {
        pintar({{QPalette::WindowText, "#ffffff"}, {QPalette::Button, "#000000"},
                {QPalette::Dark, "#000000"}, {QPalette::Text, "#ffffff"},
                {QPalette::ButtonText, "#ffffff"}, {QPalette::Base, "#000000"},
                {QPalette::Window, "#000000"}, {QPalette::Highlight, "#ffffff"},
                {QPalette::HighlightedText, "#000000"}});
    } else if (nome == "Breeze Dark") {
        pintar({{QPalette::WindowText, "#fcfcfc"}, {QPalette::Button, "#31363b"},
                {QPalette::Dark, "#1e2123"}, {QPalette::Text, "#fcfcfc"},
                {QPalette::ButtonText, "#fcfcfc"}, {QPalette::Base, "#232629"},
                {QPalette::Window, "#31363b"}, {QPalette::Highlight, "#3daee9"},
                {QPalette::HighlightedText, "#fcfcfc"}});
    }
    return p;
}

#ifdef VELKARO_PLATAFORMA_PRIVADA
// The window manager's activation of a window, as it arrives, late.
void AtivarTarde(QWidget& janela) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
    QWindowSystemInterface::handleFocusWindowChanged(janela.windowHandle(),
                                                    Qt::ActiveWindowFocusReason);
#else
    QWindowSystemInterface::handleWindowActivated(janela.windowHandle(),
                                                 Qt::ActiveWindowFocusReason);
#endif
    QWindowSystemInterface::flushWindowSystemEvents();
}
#endif

// Whether a name prompt waited for the screen reader before it was shown: a
// prompt that waits exists, hidden, while events run. Runs `clique`, and
// answers each prompt at once.
QList<bool> PerguntasQueEsperaram(const std::function<void()>& clique) {
    QList<bool> esperaram;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* d = qobject_cast<QInputDialog*>(w);
            if (!d || d->isVisible() || d->property("vista").toBool()) continue;
            d->setProperty("vista", true);
            esperaram << true;
        }
    });
    vigia.start(1);
    ComDialogos(
        [&](QWidget* d) {
            if (!d->property("vista").toBool()) esperaram << false;
            d->setProperty("vista", true);
            static_cast<QDialog*>(d)->accept();
        },
        clique);
    return esperaram;
}

}  // namespace

class TestAcessibilidade : public QObject {
    Q_OBJECT

private slots:
    void init() { Comecar(); }
    void cleanup() {
        QApplication::setPalette(QApplication::style()->standardPalette());
        altoContraste = false;
        Acabar();
    }

    void textoEmCadaOffset_data();
    void textoEmCadaOffset();
    void textoNoFimDaPalavra();
    void campoDoNome();
    void palavrasComoAtSpi_data();
    void palavrasComoAtSpi();
    void textoSemMarcas();
    void tabLeOValor_data();
    void tabLeOValor();
    void rotulosDasCaixas();
    void tabPelasEstatisticas();
    void estatisticasDitasUmaVez();
    void lancamentoNaoSeRepete();
    void focoAoMostrar_data();
    void focoAoMostrar();
    void aneisDeFoco();
    void dialogosModais();
    void ativaSempreNoEcra();
    void ativacoesPorSegundo();
    void pausaEntrePerguntas();
    void focoEContornosDosDialogos();
    void legendaEDicaDeJogar();
    void titulosEDescricoes();
    void avisoDeObjetoDesaparecido();
    void contrasteDosTextos_data();
    void contrasteDosTextos();
    void esquemaHabitualIntacto();
    void pedidoDoAmbiente_data();
    void pedidoDoAmbiente();
};

void TestAcessibilidade::textoEmCadaOffset_data() {
    QTest::addColumn<QString>("caixa");
    QTest::addColumn<QString>("texto");
    for (const char* caixa : {"txtSoma", "TxtVencedor", "Text1", "Text4"}) {
        for (const char* texto : {"", " ", "13", "Ana Maria", "Empatados", "Olá. Adeus.",
                                  "  dois  brancos ", "🎲 e\u0301"}) {
            QTest::addRow("%s '%s'", caixa, texto) << caixa << QString::fromUtf8(texto);
        }
    }
}

// Every question a reader can ask of every box, at every offset from 0 to the
// length and just past it, answers at once and within the text.
void TestAcessibilidade::textoEmCadaOffset() {
    QFETCH(QString, caixa);
    QFETCH(QString, texto);
    QLineEdit* c = caixa.startsWith("Text") ? Form1().findChild<QLineEdit*>(caixa)
                                            : Jogo().findChild<QLineEdit*>(caixa);
    QVERIFY(c);
    DefinirTexto(c, texto);
    QAccessibleTextInterface* t = TextoDe(c);
    QVERIFY(t);
    const int n = static_cast<int>(texto.size());
    QCOMPARE(t->characterCount(), n);
    for (int limite = QAccessible::CharBoundary; limite <= QAccessible::NoBoundary; ++limite) {
        const auto tipoLimite = static_cast<QAccessible::TextBoundaryType>(limite);
        for (int offset = -2; offset <= n + 1; ++offset) {
            const int real = offset == -2 ? c->cursorPosition() : offset == -1 ? n : offset;
            const Pedaco no = Perguntar(t, 0, offset, tipoLimite);
            for (int tipo : {-1, 0, 1}) {
                const Pedaco p = Perguntar(t, tipo, offset, tipoLimite);
                const QByteArray onde =
                    QString("limite %1, tipo %2, offset %3: '%4' %5 %6")
                        .arg(limite).arg(tipo).arg(offset).arg(p.texto).arg(p.inicio).arg(p.fim)
                        .toUtf8();
                if (real > n) {
                    QVERIFY2(p.inicio == -1 && p.fim == -1 && p.texto.isEmpty(), onde);
                    continue;
                }
                QVERIFY2(0 <= p.inicio && p.inicio <= p.fim && p.fim <= n, onde);
                QVERIFY2(p.texto == texto.mid(p.inicio, p.fim - p.inicio), onde);
                if (tipo == 0 && p.inicio < p.fim) {
                    QVERIFY2(p.inicio <= real && real <= p.fim, onde);
                    if (real < n) QVERIFY2(real < p.fim, onde);
                }
                if (tipo < 0 && p.inicio < p.fim) QVERIFY2(p.fim <= no.inicio, onde);
                if (tipo > 0 && p.inicio < p.fim) QVERIFY2(p.inicio >= no.fim, onde);
            }
            if (real > n) continue;
            // Inside the text there is always a piece at the offset.
            if (real < n) QVERIFY(no.inicio < no.fim);
            if (tipoLimite >= QAccessible::LineBoundary && n > 0)
                QVERIFY(no.inicio == 0 && no.fim == n);
        }
    }
    // Taken piece by piece, the words give the text back.
    QString junto;
    for (int offset = 0; offset < n;) {
        const Pedaco p = Perguntar(t, 0, offset, QAccessible::WordBoundary);
        junto += p.texto;
        offset = p.fim;
    }
    QCOMPARE(junto, texto);
}

// What froze the program: the word and the sentence at the end of the text.
void TestAcessibilidade::textoNoFimDaPalavra() {
    DefinirTexto(ControloDe<QLineEdit>(Jogo(), "txtSoma"), QString("13"));
    QAccessibleTextInterface* t = TextoDe(ControloDe<QLineEdit>(Jogo(), "txtSoma"));
    Pedaco p = Perguntar(t, 0, 2, QAccessible::WordBoundary);
    QCOMPARE(p.texto, QString("13"));
    QCOMPARE(p.inicio, 0);
    QCOMPARE(p.fim, 2);
    p = Perguntar(t, 0, 2, QAccessible::CharBoundary);
    QVERIFY(p.texto.isEmpty() && p.inicio == 2 && p.fim == 2);
    p = Perguntar(t, -1, 2, QAccessible::CharBoundary);
    QCOMPARE(p.texto, QString("3"));

    DefinirTexto(ControloDe<QLineEdit>(Jogo(), "TxtVencedor"), QString(" "));
    p = Perguntar(TextoDe(ControloDe<QLineEdit>(Jogo(), "TxtVencedor")), 0, 0,
                  QAccessible::WordBoundary);
    QCOMPARE(p.texto, QString(" "));
}

// The name prompts' fields are editable text, and answer the same questions.
void TestAcessibilidade::campoDoNome() {
    QInputDialog dialogo(&Inicio());
    dialogo.setLabelText("Nome do Jogador A:");
    dialogo.setTextValue("Ana Maria");
    auto* campo = dialogo.findChild<QLineEdit*>();
    QVERIFY(campo);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(campo);
    QVERIFY(a->state().editable && !a->state().readOnly);
    QVERIFY(a->editableTextInterface());
    int inicio = -9;
    int fim = -9;
    QCOMPARE(a->textInterface()->textAtOffset(9, QAccessible::WordBoundary, &inicio, &fim),
             QString("Maria"));
    QCOMPARE(inicio, 4);
    QCOMPARE(fim, 9);
    a->editableTextInterface()->insertText(3, " Rita");
    QCOMPARE(campo->text(), QString("Ana Rita Maria"));
    a->editableTextInterface()->deleteText(3, 8);
    QCOMPARE(campo->text(), QString("Ana Maria"));
    QVERIFY(!QAccessible::queryAccessibleInterface(ControloDe<QLineEdit>(Jogo(), "txtSoma"))
                 ->editableTextInterface());
}

void TestAcessibilidade::palavrasComoAtSpi_data() {
    QTest::addColumn<QString>("caixa");  // "campo": the name prompt's field
    QTest::addColumn<int>("tipo");       // before, at, after
    QTest::addColumn<int>("offset");
    QTest::addColumn<QAccessible::TextBoundaryType>("limite");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("inicio");
    QTest::addColumn<int>("fim");
    const auto w = QAccessible::WordBoundary;
    const auto s = QAccessible::SentenceBoundary;
    const auto c = QAccessible::CharBoundary;
    // A word runs to the next word's start, as a GTK field gives it; the box
    // drawing an isolated name counts offsets in the name alone.
    for (const char* caixa : {"campo", "TxtGanhar"}) {
        QTest::addRow("%s: at 0", caixa) << caixa << 0 << 0 << w << "Ana " << 0 << 4;
        QTest::addRow("%s: at the blank", caixa) << caixa << 0 << 3 << w << "Ana " << 0 << 4;
        QTest::addRow("%s: at 4", caixa) << caixa << 0 << 4 << w << "Maria" << 4 << 9;
        QTest::addRow("%s: at the end", caixa) << caixa << 0 << 9 << w << "Maria" << 4 << 9;
        QTest::addRow("%s: after 0", caixa) << caixa << 1 << 0 << w << "Maria" << 4 << 9;
        QTest::addRow("%s: before 4", caixa) << caixa << -1 << 4 << w << "Ana " << 0 << 4;
        QTest::addRow("%s: after the last", caixa) << caixa << 1 << 5 << w << "" << 5 << 5;
        QTest::addRow("%s: character 4", caixa) << caixa << 0 << 4 << c << "M" << 4 << 5;
        QTest::addRow("%s: sentence", caixa) << caixa << 0 << 6 << s << "Ana Maria" << 0 << 9;
    }
}

// What Orca's Ctrl+Right and Ctrl+Left read in "Ana Maria", in the prompt's
// field and in a box that draws the name between isolates.
void TestAcessibilidade::palavrasComoAtSpi() {
    QFETCH(QString, caixa);
    QFETCH(int, tipo);
    QFETCH(int, offset);
    QFETCH(QAccessible::TextBoundaryType, limite);
    QInputDialog dialogo(&Inicio());
    dialogo.setTextValue("Ana Maria");
    QLineEdit* c = caixa == "campo" ? dialogo.findChild<QLineEdit*>()
                                    : ControloDe<QLineEdit>(Jogo(), qPrintable(caixa));
    if (caixa != "campo") DefinirTexto(c, Isolado("Ana Maria"));
    QAccessibleTextInterface* t = TextoDe(c);
    QCOMPARE(t->characterCount(), 9);
    const Pedaco p = Perguntar(t, tipo, offset, limite);
    QTEST(p.texto, "texto");
    QTEST(p.inicio, "inicio");
    QTEST(p.fim, "fim");
}

// A reader gets a name's own text: no isolates in a box's value, offsets, caret
// and selection, nor in a label's name and description, and no markup in the
// description (the tooltip's); the screen keeps both.
void TestAcessibilidade::textoSemMarcas() {
    QVERIFY(NovoJogo("Ana Maria", "Rui"));
    gerador.faces = {3, 3, 4};
    QVERIFY(Clicar(ControloDe<QPushButton>(Jogo(), "CmdGerar1")));
    QLineEdit* ganhar = ControloDe<QLineEdit>(Jogo(), "TxtGanhar");
    QCOMPARE(ganhar->text(), Isolado("Ana Maria"));
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(ganhar);
    QCOMPARE(a->text(QAccessible::Value), QString("Ana Maria"));
    QAccessibleTextInterface* t = a->textInterface();
    QCOMPARE(t->text(0, 9), QString("Ana Maria"));
    t->setCursorPosition(4);
    QCOMPARE(ganhar->cursorPosition(), 5);  // after the isolate that opens the name
    QCOMPARE(t->cursorPosition(), 4);
    t->setSelection(0, 4, 9);
    QCOMPARE(ganhar->selectedText(), QString("Maria"));
    int inicio = -9;
    int fim = -9;
    t->selection(0, &inicio, &fim);
    QCOMPARE(QList<int>({inicio, fim}), QList<int>({4, 9}));
    QVERIFY(t->characterRect(4).left() > t->characterRect(0).left());

    QLabel* rotulo = ControloDe<QLabel>(Jogo(), "LblJog2");
    QCOMPARE(rotulo->text(), "JOGADOR B:  " + Isolado("Rui"));
    QAccessibleInterface* r = QAccessible::queryAccessibleInterface(rotulo);
    QCOMPARE(r->text(QAccessible::Name), QString("JOGADOR B:  Rui"));
    QCOMPARE(r->text(QAccessible::Description), QString("JOGADOR B:  Rui"));
    QVERIFY(rotulo->toolTip().startsWith("<p"));
}

void TestAcessibilidade::tabLeOValor_data() {
    QTest::addColumn<QString>("caixa");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("valor");
    // Faces 3, 3, 4: Ana scores 1 point with a total of 10.
    QTest::newRow("score") << "TxtPont" << "Pontuação do jogador A" << "1";
    QTest::newRow("total") << "txtSoma" << "Total" << "10";
    QTest::newRow("leader") << "TxtGanhar" << "A ganhar" << "Ana";
}

// Tab to a result box: the reader hears its name and its whole value, with
// no selection, the caret at the start.
void TestAcessibilidade::tabLeOValor() {
    QFETCH(QString, caixa);
    QVERIFY(NovoJogo("Ana", "Rui"));
    QVERIFY(Clicar(ControloDe<QPushButton>(Jogo(), "CmdGerar1")));
    Jogo().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Jogo()));
    auto* alvo = Jogo().findChild<QLineEdit*>(caixa);
    ControloDe<QPushButton>(Jogo(), "CmdGerar1")->setFocus();
    for (int i = 0; i < 6 && QApplication::focusWidget() != alvo; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(alvo));
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(alvo);
    QTEST(a->text(QAccessible::Name), "nome");
    QTEST(a->text(QAccessible::Value), "valor");
    QVERIFY(a->state().readOnly && a->state().focused);
    QCOMPARE(a->textInterface()->selectionCount(), 0);
    QCOMPARE(a->textInterface()->cursorPosition(), 0);
    int inicio = -9;
    int fim = -9;
    QTEST(a->textInterface()->textAtOffset(0, QAccessible::LineBoundary, &inicio, &fim), "valor");
}

// Each box is labelled by the labels that name it: the game window's by the
// label above it, the statistics' by their row and their column.
void TestAcessibilidade::rotulosDasCaixas() {
    const auto rotulos = [](QWidget* caixa) {
        QStringList nomes;
        for (const auto& [a, r] :
             QAccessible::queryAccessibleInterface(caixa)->relations(QAccessible::Label))
            nomes << a->object()->objectName();
        return nomes;
    };
    QCOMPARE(rotulos(ControloDe<QLineEdit>(Jogo(), "txtSoma")), QStringList{"LblSoma"});
    QCOMPARE(rotulos(ControloDe<QLineEdit>(Jogo(), "TxtPont2")), QStringList{"LblJog2"});
    QCOMPARE(rotulos(ControloDe<QLineEdit>(Form1(), "Text1")), QStringList{"Lblnj"});
    QCOMPARE(rotulos(ControloDe<QLineEdit>(Form1(), "Text2")),
             QStringList({"Label3", "Lblja", "Lblnvit"}));
    QCOMPARE(rotulos(ControloDe<QLineEdit>(Form1(), "Text5")),
             QStringList({"Label4", "Lbljb", "Label1"}));
}

// Tab from MENU goes through the five statistics boxes and back: each is read
// by its name and its labels, with its whole value.
void TestAcessibilidade::tabPelasEstatisticas() {
    gerador.faces = {3, 3, 4, 3, 3, 3, 1, 1, 1, 1, 1, 1};  // A, B, nobody, nobody
    QVERIFY(NovoJogo("Ana", "Rui"));
    for (int i = 0; i < 4; ++i) QVERIFY(Clicar(ControloDe<QPushButton>(Jogo(), "CmdGerar1")));
    QVERIFY(Clicar(ControloDe<QPushButton>(Jogo(), "CmdTer")));
    Form1().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Form1()));
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("Command1"));
    QStringList ouvidos;
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* w = QApplication::focusWidget();
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        QStringList rotulos;
        for (const auto& [r, relacao] : a->relations(QAccessible::Label))
            rotulos << r->text(QAccessible::Name);
        QString linha = w->objectName() + ": " + a->text(QAccessible::Name);
        if (!rotulos.isEmpty())
            linha += " [" + rotulos.join(" | ") + "] " + a->text(QAccessible::Value) + " (" +
                     a->text(QAccessible::Description) + ")";
        if (a->textInterface()) QCOMPARE(a->textInterface()->selectionCount(), 0);
        ouvidos << linha;
    }
    QCOMPARE(ouvidos, QStringList({
        "Text1: N.º de jogadas [N.º de JOGADAS:] 4 ()",
        "Text2: Vitórias do jogador A [JOGADOR  A | (Ana) | N.º:] 1 (Vitórias do jogador A, Ana)",
        "Text3: Vitórias do jogador B [JOGADOR  B | (Rui) | N.º:] 1 (Vitórias do jogador B, Rui)",
        "Text4: Frequência relativa do jogador A (%) [JOGADOR  A | (Ana) | Freq. Rel. (%)] 25 "
        "(Frequência relativa do jogador A (%), Ana)",
        "Text5: Frequência relativa do jogador B (%) [JOGADOR  B | (Rui) | Freq. Rel. (%)] 25 "
        "(Frequência relativa do jogador B (%), Rui)",
        "Command1: MENU",
    }));
}

// The statistics are said when they appear, in reading order, and not again
// when nothing new is shown.
void TestAcessibilidade::estatisticasDitasUmaVez() {
#ifndef VELKARO_PLATAFORMA_PRIVADA
    SEM_PLATAFORMA_PRIVADA();
#else
    // Each player's own counts: A, A, B, nobody.
    gerador.faces = {3, 3, 4, 3, 3, 4, 3, 3, 3, 1, 1, 1};
    QVERIFY(NovoJogo("Ana", " "));
    for (int i = 0; i < 4; ++i) QVERIFY(Clicar(ControloDe<QPushButton>(Jogo(), "CmdGerar1")));
    const Ouvinte ouvinte;
    QVERIFY(Clicar(ControloDe<QPushButton>(Jogo(), "CmdTer")));
    QCOMPARE(Ouvinte::Anuncios(),
             QStringList{"N.º de jogadas: 4. Jogador A, Ana, vitórias: 2, frequência relativa: 50 %. "
                         "Jogador B, vitórias: 1, "
                         "frequência relativa: 25 %."});
    // MENU of the statistics says nothing; the next TERMINAR says the new ones.
    Ouvinte::Anuncios().clear();
    QVERIFY(Clicar(ControloDe<QPushButton>(Form1(), "Command1")));
    QVERIFY2(Ouvinte::Anuncios().isEmpty(), qPrintable(Ouvinte::Anuncios().join('|')));
    QVERIFY(Percorrer("jogar lancar terminar"));
    QCOMPARE(Ouvinte::Anuncios().size(), 2);  // the throw, then the statistics
    QVERIFY(Ouvinte::Anuncios().last().startsWith("N.º de jogadas: 1. "));
#endif
}

// Going back to the game is no new throw: the last one is not said again.
void TestAcessibilidade::lancamentoNaoSeRepete() {
#ifndef VELKARO_PLATAFORMA_PRIVADA
    SEM_PLATAFORMA_PRIVADA();
#else
    QVERIFY(NovoJogo());
    QVERIFY(Clicar(ControloDe<QPushButton>(Jogo(), "CmdGerar1")));
    const Ouvinte ouvinte;
    QVERIFY(Percorrer("jogo.menu jogar"));
    QVERIFY(Jogo().isVisible());
    QVERIFY2(Ouvinte::Anuncios().isEmpty(), qPrintable(Ouvinte::Anuncios().join('|')));
    QVERIFY(Clicar(ControloDe<QPushButton>(Jogo(), "CmdGerar1")));
    QCOMPARE(Ouvinte::Anuncios().size(), 1);
    QVERIFY(Ouvinte::Anuncios().first().startsWith("Dado 1: "));
#endif
}

void TestAcessibilidade::focoAoMostrar_data() {
    QTest::addColumn<QString>("passos");
    QTest::addColumn<QString>("janela");
    QTest::addColumn<QString>("focado");
    QTest::newRow("start") << "" << "Inicio" << "CmdJogar";
    QTest::newRow("game MENU") << "jogar lancar jogo.menu" << "Inicio" << "CmdJogar";
    QTest::newRow("rules MENU") << "regras ins.menu" << "Inicio" << "CmdJogar";
    QTest::newRow("rules") << "regras" << "Ins" << "CmdMenu";
    QTest::newRow("statistics") << "jogar lancar terminar" << "Form1" << "Command1";
    QTest::newRow("statistics MENU") << "jogar lancar terminar form1.menu" << "Inicio"
                                     << "CmdJogar";
    QTest::newRow("CONTINUAR") << "jogar lancar jogo.menu jogar" << "Jogo" << "CmdGerar1";
    QTest::newRow("message OK") << "jogar terminar" << "Inicio" << "CmdJogar";
    QTest::newRow("game closed") << "jogar close" << "Inicio" << "CmdJogar";
}

// A window that is shown has its focus on its first control in tab order,
// whatever had it when the window was hidden and whatever CmdJogar reads.
void TestAcessibilidade::focoAoMostrar() {
    QFETCH(QString, passos);
    QFETCH(QString, janela);
    Guiao::Responder(QString("Ana"));
    Guiao::Responder(QString("Rui"));
    Guiao::AceitarMensagem();
    for (const QString& passo : passos.split(' ', Qt::SkipEmptyParts)) {
        // Where a user left the focus in the windows the step hides.
        if (Inicio().isVisible()) ControloDe<QPushButton>(Inicio(), "CmdSair")->setFocus();
        if (Jogo().isVisible()) ControloDe<QPushButton>(Jogo(), "CmdTer")->setFocus();
        if (passo == "close") {
            QVERIFY(Jogo().close() || !Jogo().isVisible());
            continue;
        }
        QVERIFY(Percorrer(passo));
    }
    QWidget& w = JanelaPorNome(janela);
    QVERIFY(w.isVisible());
    QVERIFY(w.focusWidget());
    QTEST(w.focusWidget()->objectName(), "focado");
}

// The focused control shows a ring from the moment its window opens, in a
// colour that contrasts at least 3:1 with what lies on both sides of it.
void TestAcessibilidade::aneisDeFoco() {
    QPushButton* b = ControloDe<QPushButton>(Inicio(), "CmdJogar");
    QCOMPARE(Inicio().focusWidget(), static_cast<QWidget*>(b));
    Inicio().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Inicio()));
    QVERIFY(b->hasFocus());
    const QImage com = b->grab().toImage();
    ControloDe<QPushButton>(Inicio(), "CmdIns")->setFocus();
    const QImage sem = b->grab().toImage();
    // The ring: 2 px wide, 4 px inside the edge, on the button's face.
    const QColor anel = com.pixelColor(com.width() / 2, 5);
    const QColor face = sem.pixelColor(sem.width() / 2, 5);
    QVERIFY2(Contraste(anel, face) >= 3.0,
             qPrintable(anel.name() + " on " + face.name()));
    QCOMPARE(com.pixelColor(com.width() / 2, 8), sem.pixelColor(sem.width() / 2, 8));

    QVERIFY(NovoJogo());
    Jogo().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Jogo()));
    ControloDe<QLineEdit>(Jogo(), "txtSoma")->setFocus();
    QVERIFY(ControloDe<QLineEdit>(Jogo(), "txtSoma")->hasFocus());
    const QImage caixa = ControloDe<QLineEdit>(Jogo(), "txtSoma")->grab().toImage();
    const QColor anelDaCaixa = caixa.pixelColor(caixa.width() / 2, 3);
    const QColor fundo = ControloDe<QLineEdit>(Jogo(), "txtSoma")->palette().color(QPalette::Base);
    QVERIFY2(Contraste(anelDaCaixa, fundo) >= 3.0,
             qPrintable(anelDaCaixa.name() + " on " + fundo.name()));
}

// The name prompts and the message are modal to assistive technologies.
void TestAcessibilidade::dialogosModais() {
    Guiao::DefinirModo(Guiao::Modo::Real);
    QList<QAccessible::Role> papeis;
    QList<bool> modais;
    ComDialogos(
        [&](QWidget* d) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(d);
            papeis << a->role();
            modais << a->state().modal;
            if (auto* caixa = qobject_cast<QMessageBox*>(d))
                QCOMPARE(a->text(QAccessible::Value), caixa->text());
            static_cast<QDialog*>(d)->accept();
        },
        [] {
            QVERIFY(Clicar(ControloDe<QPushButton>(Inicio(), "CmdJogar")));
            QVERIFY(Clicar(ControloDe<QPushButton>(Jogo(), "CmdTer")));
        });
    QCOMPARE(papeis, QList<QAccessible::Role>({QAccessible::Dialog, QAccessible::Dialog,
                                               QAccessible::AlertMessage}));
    QCOMPARE(modais, QList<bool>({true, true, true}));
    QInputDialog aberta(&Inicio());
    QVERIFY(!QAccessible::queryAccessibleInterface(&aberta)->state().modal);
}

// A window manager's late activation of a window the program hid, or of the
// window under an open dialog, is handed on at once to the window on the
// screen: the one a screen reader then reviews.
void TestAcessibilidade::ativaSempreNoEcra() {
#ifndef VELKARO_PLATAFORMA_PRIVADA
    QSKIP("built without Qt's platform headers (qt6-base-private-dev)");
#else
    QVERIFY(NovoJogo());
    Jogo().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Jogo()));
    QVERIFY(!Inicio().isVisible());
    AtivarTarde(Inicio());
    // Waits as QTRY_* would, without their int narrowing that Qt 6.8 trips
    // -Wconversion with.
    static_cast<void>(QTest::qWaitFor([] { return QApplication::activeWindow() == &Jogo(); }));
    QCOMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&Jogo()));

    // The message box over the game window, and the game window activated under it.
    Guiao::DefinirModo(Guiao::Modo::Real);
    QVERIFY(Percorrer("jogo.menu jogar"));
    bool mensagemAtiva = false;
    ComDialogos(
        [&](QWidget* d) {
            QVERIFY(QTest::qWaitForWindowActive(d));
            AtivarTarde(Jogo());
            QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == d; }));
            mensagemAtiva = qobject_cast<QMessageBox*>(QApplication::activeWindow()) != nullptr;
            static_cast<QDialog*>(d)->accept();
        },
        [] { QVERIFY(Clicar(ControloDe<QPushButton>(Jogo(), "CmdTer"))); });
    QVERIFY(mensagemAtiva);
#endif
}

// A window manager that activates a hidden window again and again gets eight
// corrections a second; a fresh program starts with all eight.
void TestAcessibilidade::ativacoesPorSegundo() {
#ifndef VELKARO_PLATAFORMA_PRIVADA
    QSKIP("built without Qt's platform headers (qt6-base-private-dev)");
#else
    const auto corrigida = [] {
        Jogo().activateWindow();
        if (!QTest::qWaitForWindowActive(&Jogo())) return false;
        AtivarTarde(Inicio());
        return QTest::qWaitFor([] { return QApplication::activeWindow() == &Jogo(); }, 200);
    };
    QVERIFY(NovoJogo());
    for (int i = 0; i < 8; ++i) QVERIFY2(corrigida(), qPrintable(QString::number(i + 1)));
    QVERIFY(!corrigida());
    Acabar();
    Comecar();
    QVERIFY(NovoJogo());
    QVERIFY(corrigida());
#endif
}

// With a screen reader listening, the second name prompt waits for it to
// have heard the first one close; the first prompt of a program never waits,
// whenever the last program's prompt closed.
void TestAcessibilidade::pausaEntrePerguntas() {
    const Ouvinte ouvinte;
    const auto jogar = [] { QVERIFY(Clicar(ControloDe<QPushButton>(Inicio(), "CmdJogar"))); };
    Guiao::DefinirModo(Guiao::Modo::Real);
    QCOMPARE(PerguntasQueEsperaram(jogar), QList<bool>({false, true}));
    Acabar();
    Comecar();
    Guiao::DefinirModo(Guiao::Modo::Real);
    QCOMPARE(PerguntasQueEsperaram(jogar), QList<bool>({false, true}));
}

// The prompts and the message box show which control has the focus, as the
// windows do, and every button's and field's edge at 3:1 on the dialog.
void TestAcessibilidade::focoEContornosDosDialogos() {
    Guiao::DefinirModo(Guiao::Modo::Real);
    QStringList vistos;
    ComDialogos(
        [&](QWidget* d) {
            QVERIFY(QTest::qWaitForWindowActive(d));
            const QColor fundo = d->palette().color(QPalette::Window);
            QList<QWidget*> controlos;
            for (QWidget* w : d->findChildren<QWidget*>()) {
                if ((qobject_cast<QPushButton*>(w) || qobject_cast<QLineEdit*>(w)) && w->isVisible())
                    controlos << w;
            }
            for (QWidget* w : controlos) {
                w->setFocus();
                const QImage com = w->grab().toImage();
                if (controlos.size() == 1) w->clearFocus();
                else (w == controlos.first() ? controlos.last() : controlos.first())->setFocus();
                const QImage sem = w->grab().toImage();
                const QColor borda = sem.pixelColor(sem.width() / 2, 0);
                const QString nome = qobject_cast<QPushButton*>(w)
                                         ? static_cast<QPushButton*>(w)->text().remove('&')
                                         : QString("campo");
                QVERIFY2(Contraste(borda, fundo) >= 3.0,
                         qPrintable(nome + ": " + borda.name() + " on " + fundo.name()));
                QVERIFY2(com != sem, qPrintable(nome + " looks the same with the focus"));
                const QColor anel = com.pixelColor(com.width() / 2, qobject_cast<QPushButton*>(w) ? 5 : 3);
                const QColor face = sem.pixelColor(sem.width() / 2, qobject_cast<QPushButton*>(w) ? 5 : 3);
                QVERIFY2(Contraste(anel, face) >= 3.0,
                         qPrintable(nome + ": ring " + anel.name() + " on " + face.name()));
                vistos << nome;
            }
            static_cast<QDialog*>(d)->accept();
        },
        [] {
            QVERIFY(Clicar(ControloDe<QPushButton>(Inicio(), "CmdJogar")));
            QVERIFY(Clicar(ControloDe<QPushButton>(Jogo(), "CmdTer")));
        });
    vistos.sort();
    QCOMPARE(vistos, QStringList({"Cancelar", "Cancelar", "OK", "OK", "OK", "campo", "campo"}));
}

// CmdJogar says what it does, whichever caption it has.
void TestAcessibilidade::legendaEDicaDeJogar() {
    QCOMPARE(ControloDe<QPushButton>(Inicio(), "CmdJogar")->toolTip(),
             QString("Iniciar um novo jogo."));
    QVERIFY(Percorrer("jogar jogo.menu"));
    QCOMPARE(LegendaJogar(), QString("CONTINUAR"));
    QCOMPARE(ControloDe<QPushButton>(Inicio(), "CmdJogar")->toolTip(),
             QString("Continuar o jogo em curso."));
    QCOMPARE(NomeAcessivel(ControloDe<QPushButton>(Inicio(), "CmdJogar")), QString("CONTINUAR"));
    QCOMPARE(QAccessible::queryAccessibleInterface(ControloDe<QPushButton>(Inicio(), "CmdJogar"))
                 ->text(QAccessible::Description),
             QString("Continuar o jogo em curso."));
    QVERIFY(Percorrer("jogar lancar terminar"));
    QCOMPARE(ControloDe<QPushButton>(Inicio(), "CmdJogar")->toolTip(),
             QString("Iniciar um novo jogo."));
}

// The rules' two titles are headings; every button of the game window says
// what it does.
void TestAcessibilidade::titulosEDescricoes() {
    QStringList titulos;
    for (QLabel* r : Ins().findChildren<QLabel*>()) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(r);
        if (a->role() == QAccessible::Heading) titulos << a->text(QAccessible::Name);
        else QCOMPARE(a->role(), QAccessible::StaticText);
    }
    titulos.sort();
    QCOMPARE(titulos, QStringList({"INSTRUÇÕES do JOGO:", "REGRAS do JOGO:"}));
    const auto descricao = [](const char* botao) {
        return QAccessible::queryAccessibleInterface(ControloDe<QPushButton>(Jogo(), botao))
            ->text(QAccessible::Description);
    };
    QCOMPARE(descricao("CmdGerar1"), QString("Carregue para lançar os dados."));
    QCOMPARE(descricao("CmdMenu"), QString("Carregue para aceder ao menu."));
    QCOMPARE(descricao("CmdTer"), QString("Carregue para terminar o jogo e ver as estatísticas."));
    QVERIFY(ControloDe<QPushButton>(Jogo(), "CmdTer")->toolTip().isEmpty());
}

// Qt's bridge warns of each question about an object that is gone; that one
// warning is dropped, and nothing else of the bridge's.
void TestAcessibilidade::avisoDeObjetoDesaparecido() {
    (void)Jogo();
    const QLoggingCategory ponte("qt.accessibility.atspi");
    QTest::failOnWarning(QRegularExpression("Could not find accessible"));
    qCWarning(ponte) << "Could not find accessible on path:"
                     << QString("/org/a11y/atspi/accessible/2147483694");
    QTest::ignoreMessage(QtWarningMsg, "Received text event for invalid interface.");
    qCWarning(ponte) << "Received text event for invalid interface.";
    QTest::ignoreMessage(QtWarningMsg, "Could not find accessible on path: x");
    qWarning("Could not find accessible on path: x");  // not the bridge's
}

void TestAcessibilidade::contrasteDosTextos_data() {
    QTest::addColumn<QString>("esquema");
    QTest::addColumn<bool>("pedido");  // the desktop asks for high contrast
    for (const char* e : {"Adwaita:dark", "HighContrastInverse", "Breeze Dark"})
        QTest::newRow(e) << e << false;
    // GNOME's switch and its high-contrast themes, which Qt 6.4 reads as its
    // usual light palette, and a high-contrast scheme of its own.
    QTest::newRow("high contrast asked, usual palette") << "" << true;
    QTest::newRow("high contrast asked, HighContrastInverse") << "HighContrastInverse" << true;
}

// The colour-pair table: every opaque label and every box of the four
// windows, its text against its background, at least 4.5:1 outside the usual
// scheme.
void TestAcessibilidade::contrasteDosTextos() {
    QFETCH(QString, esquema);
    QFETCH(bool, pedido);
    Acabar();
    QApplication::setPalette(Esquema(esquema));
    altoContraste = pedido;
    Comecar();
    QVERIFY(NovoJogo());
    QVERIFY(Clicar(ControloDe<QPushButton>(Jogo(), "CmdGerar1")));
    int rotulos = 0;
    int caixas = 0;
    for (QWidget* janela : {static_cast<QWidget*>(&Inicio()), static_cast<QWidget*>(&Ins()),
                            static_cast<QWidget*>(&Jogo()), static_cast<QWidget*>(&Form1())}) {
        int pares = 0;
        for (QWidget* w : janela->findChildren<QWidget*>()) {
            QColor texto;
            QColor fundo;
            auto* r = qobject_cast<QLabel*>(w);
            if (r && r->autoFillBackground() && !dynamic_cast<CaixaDeImagem*>(r)) {
                texto = r->palette().color(QPalette::Active, QPalette::WindowText);
                fundo = r->palette().color(QPalette::Active, QPalette::Window);
                ++rotulos;
            } else if (auto* c = qobject_cast<QLineEdit*>(w)) {
                texto = c->palette().color(QPalette::Active, QPalette::Text);
                fundo = c->palette().color(QPalette::Active, QPalette::Base);
                ++caixas;
            } else {
                continue;
            }
            ++pares;
            const double razao = Contraste(texto, fundo);
            QVERIFY2(razao >= 4.5, qPrintable(QString("%1/%2: %3 on %4, %5:1")
                                                  .arg(janela->windowTitle(), w->objectName(),
                                                       texto.name(), fundo.name())
                                                  .arg(razao, 0, 'f', 2)));
        }
        // Every window draws text on a background of its own somewhere.
        QVERIFY2(pares > 0, qPrintable(janela->windowTitle()));
    }
    QVERIFY(rotulos > 0 && caixas > 0);
    if (!pedido) return;
    // Every button's and box's edge, and the focus ring on it, at 3:1 on
    // both sides.
    int bordas = 0;
    for (QWidget* janela : {static_cast<QWidget*>(&Inicio()), static_cast<QWidget*>(&Ins()),
                            static_cast<QWidget*>(&Jogo()), static_cast<QWidget*>(&Form1())}) {
        janela->show();
        for (QWidget* w : janela->findChildren<QWidget*>()) {
            if (!qobject_cast<QPushButton*>(w) && !qobject_cast<QLineEdit*>(w)) continue;
            w->setFocus();
            const QImage sem = janela->grab().toImage();  // the window behind the edge
            const QImage com = w->grab().toImage();
            const QPoint fora = w->geometry().topLeft() + QPoint(w->width() / 2, -1);
            const QColor edge = com.pixelColor(com.width() / 2, 0);
            const QColor dentro = com.pixelColor(com.width() / 2, 1);
            const QColor atras = sem.pixelColor(fora);
            const QByteArray onde = qPrintable(QString("%1/%2: edge %3 between %4 and %5")
                                                   .arg(janela->windowTitle(), w->objectName(),
                                                        edge.name(), atras.name(), dentro.name()));
            QVERIFY2(Contraste(edge, dentro) >= 3.0 || Contraste(edge, atras) >= 3.0, onde);
            QVERIFY2(Contraste(edge, dentro) >= 3.0 || Contraste(dentro, atras) >= 3.0, onde);
            ++bordas;
        }
    }
    QVERIFY(bordas > 0);
}

void TestAcessibilidade::pedidoDoAmbiente_data() {
    QTest::addColumn<QString>("gtkTheme");
    QTest::addColumn<QString>("ficheiro");  // under XDG_CONFIG_HOME
    QTest::addColumn<QString>("conteudo");
    QTest::addColumn<bool>("alto");
    QTest::newRow("nothing") << "" << "" << "" << false;
    QTest::newRow("GTK_THEME HighContrast") << "HighContrast" << "" << "" << true;
    QTest::newRow("GTK_THEME HighContrastInverse") << "HighContrastInverse" << "" << "" << true;
    QTest::newRow("GTK_THEME Adwaita:dark") << "Adwaita:dark" << "" << "" << false;
    QTest::newRow("GTK 3 settings") << "" << "gtk-3.0/settings.ini"
                                    << "[Settings]\ngtk-theme-name=HighContrast\n" << true;
    QTest::newRow("KDE high contrast") << "" << "kdeglobals"
                                       << "[General]\nColorScheme=BreezeHighContrast\n" << true;
    QTest::newRow("KDE Breeze Dark") << "" << "kdeglobals"
                                     << "[General]\nColorScheme=BreezeDark\n" << false;
}

// What the desktop says of contrast, through the variables and files the
// GTK and KDE desktops keep it in. (The portal is asked in the smoke run.)
void TestAcessibilidade::pedidoDoAmbiente() {
    QFETCH(QString, gtkTheme);
    QFETCH(QString, ficheiro);
    QFETCH(QString, conteudo);
    QTemporaryDir config;
    if (!ficheiro.isEmpty()) {
        QDir(config.path()).mkpath(QFileInfo(ficheiro).path());
        QFile f(config.filePath(ficheiro));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(conteudo.toUtf8());
    }
    const QByteArray antes = qgetenv("XDG_CONFIG_HOME");
    const QByteArray tema = qgetenv("GTK_THEME");
    const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    qputenv("GTK_THEME", gtkTheme.toUtf8());
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    DefinirAltoContraste(std::nullopt);
    const bool alto = AltoContraste();
    qputenv("XDG_CONFIG_HOME", antes);
    qputenv("GTK_THEME", tema);
    if (!bus.isEmpty()) qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
    DefinirAltoContraste(false);
    QTEST(alto, "alto");
}

// In the usual scheme every colour is the layout's own.
void TestAcessibilidade::esquemaHabitualIntacto() {
    QCOMPARE(ControloDe<QLineEdit>(Jogo(), "txtSoma")->palette().color(QPalette::Text),
             Cor(Branco));
    QCOMPARE(ControloDe<QLineEdit>(Jogo(), "txtSoma")->palette().color(QPalette::Base),
             Cor(AreaDeTrabalho));
    QCOMPARE(ControloDe<QLineEdit>(Jogo(), "TxtPont")->palette().color(QPalette::Text),
             QColor(0, 255, 0));
    QCOMPARE(ControloDe<QLabel>(Jogo(), "LblSoma")->palette().color(QPalette::WindowText),
             Cor(TextoRealcado));
    QCOMPARE(ControloDe<QLabel>(Ins(), "Label7")->palette().color(QPalette::WindowText),
             Cor(TextoRealcado));
    QCOMPARE(ControloDe<QLabel>(Ins(), "Label7")->palette().color(QPalette::Window),
             Cor(TextoDeBotao));
    // The same pairs in a dark scheme: the rules' text no longer vanishes.
    QCOMPARE(Contraste(Cor(TextoRealcado), Cor(TextoDeBotao)), 21.0);
    // The ratios WCAG gives the primaries: each channel weighs its own.
    const QColor branco(255, 255, 255), preto(0, 0, 0);
    QVERIFY(qAbs(Contraste(QColor(255, 0, 0), branco) - 3.998) < 0.001);
    QVERIFY(qAbs(Contraste(QColor(0, 255, 0), preto) - 15.304) < 0.001);
    QVERIFY(qAbs(Contraste(QColor(0, 0, 255), branco) - 8.592) < 0.001);
}

QTEST_MAIN(TestAcessibilidade)
#include "test_acessibilidade.moc"
