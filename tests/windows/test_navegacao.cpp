// SPDX-License-Identifier: MIT
// Which windows are visible after a sequence of clicks, what the start
// button's caption says, and what the counters and boxes hold; the title-bar
// close of each window; a match played with the keyboard alone, and Enter in
// the dialogs.
#include <QApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include "apoio.h"
#include "velkaro/formato.h"

using namespace apoio;

namespace {

// What a sequence of clicks leaves. Unnamed fields: the state at start-up.
struct Depois {
    QString visiveis;           // the visible windows, as Visiveis() joins them
    QString legenda = "JOGAR";  // of CmdJogar
    QString jogadas{};          // the record's plays, as shown
    QString pont{};             // TxtPont
    QString pont2{};            // TxtPont2
    QString lblJog1{};
    int perguntas = 0;  // input dialogs opened
    int mensagens = 0;  // message boxes opened
    bool form1Existe = false;
    int fins = 0;  // times the program was ended
    QString frente{};  // the window in front, where the row says
};

}  // namespace

Q_DECLARE_METATYPE(Depois)

class TestNavegacao : public QObject {
    Q_OBJECT

private slots:
    void init() { Comecar(); }
    void cleanup() { Acabar(); }

    void arranque();
    void arranqueEmDoisTempos();
    void primeiroClique_data();
    void primeiroClique();
    void cliques_data();
    void cliques();
    void fecharNaBarra_data();
    void fecharNaBarra();
    void teclado_data();
    void teclado();
    void teclaPresa_data();
    void teclaPresa();
    void enterNosDialogos();
};

void TestNavegacao::arranque() {
    QVERIFY(Existe(NomeDeJanela::Jogo));
    QVERIFY(Existe(NomeDeJanela::Inicio));
    QVERIFY(!Existe(NomeDeJanela::Ins));
    QVERIFY(!Existe(NomeDeJanela::Form1));
    QCOMPARE(Visiveis(), QString("Inicio"));
    QCOMPARE(LegendaJogar(), QString("JOGAR"));
    // The load step wrote the still empty names.
    QCOMPARE(ControloDe<QLabel>(Jogo(), "LblJog1")->text(), QString());
    QCOMPARE(ControloDe<QLabel>(Jogo(), "LblJog2")->text(), QString());
    QVERIFY(Guiao::Pedidos().empty());
}

// The start window goes on the screen without waiting for the game window, the
// icon, its fonts or its background; the fonts and background are ready by its
// first frame, and the others come by themselves after it, as the load step
// leaves the game window.
void TestNavegacao::arranqueEmDoisTempos() {
    ComecarSemEsperar();
    QCOMPARE(Visiveis(), QString("Inicio"));
    QVERIFY(!Inicio().QuadroPreparado());
    QVERIFY(!Existe(NomeDeJanela::Jogo));
    QVERIFY(Inicio().windowIcon().isNull());

    QVERIFY(QTest::qWaitFor([] { return Existe(NomeDeJanela::Jogo); }));
    QVERIFY(Inicio().QuadroPreparado());
    QCOMPARE(Visiveis(), QString("Inicio"));
    QCOMPARE(ControloDe<QLabel>(Jogo(), "LblJog1")->text(), QString());
    QCOMPARE(ControloDe<QLabel>(Jogo(), "LblJog2")->text(), QString());
    QVERIFY(!Inicio().windowIcon().isNull());
    QVERIFY(!Jogo().windowIcon().isNull());
    QVERIFY(!Existe(NomeDeJanela::Ins));
    QVERIFY(!Existe(NomeDeJanela::Form1));
}

void TestNavegacao::primeiroClique_data() {
    QTest::addColumn<QString>("passo");
    QTest::addColumn<bool>("desenhado");  // the start window's first frame is out
    QTest::addColumn<QString>("visiveis");
    QTest::addColumn<QString>("lblJog1");
    QTest::addColumn<int>("perguntas");
    QTest::addColumn<int>("fins");

    const QString a = "JOGADOR A:  " + Isolado("Ana");
    // clang-format off
    QTest::newRow("JOGAR before the first frame") << "jogar" << false << "Jogo" << a << 2 << 0;
    QTest::newRow("JOGAR after the first frame") << "jogar" << true << "Jogo" << a << 2 << 0;
    QTest::newRow("REGRAS before the first frame") << "regras" << false << "Ins" << "" << 0 << 0;
    QTest::newRow("REGRAS after the first frame") << "regras" << true << "Ins" << "" << 0 << 0;
    QTest::newRow("SAIR after the first frame") << "sair" << true << "Inicio" << "" << 0 << 1;
    QTest::newRow("title bar before the first frame") << "fechar" << false << "Inicio" << "" << 0 << 1;
    // clang-format on
}

// A click that comes before the game window has been made finds it made, with
// its load step run, before the handler; and nothing that was still queued
// runs the load step again.
void TestNavegacao::primeiroClique() {
    QFETCH(QString, passo);
    QFETCH(bool, desenhado);
    ComecarSemEsperar();
    Guiao::Responder(QString("Ana"));
    Guiao::Responder(QString("Rui"));
    // Drawing the start window queues the rest of the start-up.
    if (desenhado) (void)Inicio().grab();
    QVERIFY(!Existe(NomeDeJanela::Jogo));
    if (passo == "fechar") {
        QVERIFY(Inicio().isVisible());
        Inicio().close();
    } else {
        QVERIFY(Clicar(BotaoDoPasso(passo)));
    }

    for (const char* quando : {"after the click", "once the queue has run"}) {
        qInfo("%s", quando);
        QVERIFY(Existe(NomeDeJanela::Jogo));
        QTEST(Visiveis(), "visiveis");
        QTEST(ControloDe<QLabel>(Jogo(), "LblJog1")->text(), "lblJog1");
        QTEST(static_cast<int>(Contar(PedidoDeDialogo::Tipo::Entrada)), "perguntas");
        QTEST(fins, "fins");
        QCOMPARE(LegendaJogar(), QString("JOGAR"));
        CorrerFila();
    }
}

void TestNavegacao::cliques_data() {
    QTest::addColumn<QString>("passos");
    QTest::addColumn<QStringList>("nomes");
    QTest::addColumn<Depois>("depois");

    const QStringList dois{"Ana", "Rui"};
    const QStringList quatro{"Ana", "Rui", "Eva", "Leo"};
    const QString a = "JOGADOR A:  " + Isolado("Ana");
    // The scripted dice score for A, then B, then nobody, over and over; the
    // names are asked in turn.
    // clang-format off
    QTest::newRow("JOGAR begins a match") << "jogar" << dois
        << Depois{.visiveis = "Jogo", .jogadas = "0", .lblJog1 = a, .perguntas = 2};
    QTest::newRow("LANÇAR three times") << "jogar lancar lancar lancar" << dois
        << Depois{.visiveis = "Jogo", .jogadas = "3", .pont = "1", .pont2 = "1", .lblJog1 = a, .perguntas = 2};
    QTest::newRow("game MENU pauses") << "jogar lancar jogo.menu" << dois
        << Depois{.visiveis = "Inicio", .legenda = "CONTINUAR", .jogadas = "1", .pont = "1", .lblJog1 = a, .perguntas = 2};
    QTest::newRow("CONTINUAR resumes without asking") << "jogar lancar jogo.menu jogar lancar" << dois
        << Depois{.visiveis = "Jogo", .legenda = "CONTINUAR", .jogadas = "2", .pont = "1", .pont2 = "1", .lblJog1 = a, .perguntas = 2};
    QTest::newRow("TERMINAR with plays") << "jogar lancar terminar" << dois
        << Depois{.visiveis = "Jogo+Form1", .jogadas = "1", .lblJog1 = a, .perguntas = 2, .form1Existe = true, .frente = "Form1"};
    QTest::newRow("TERMINAR twice") << "jogar lancar terminar terminar" << dois
        << Depois{.visiveis = "Jogo+Form1", .jogadas = "1", .lblJog1 = a, .perguntas = 2, .form1Existe = true, .frente = "Form1"};
    QTest::newRow("TERMINAR without plays, new match") << "jogar terminar" << dois
        << Depois{.visiveis = "Inicio", .jogadas = "0", .lblJog1 = a, .perguntas = 2, .mensagens = 1};
    QTest::newRow("then JOGAR asks again") << "jogar terminar jogar" << quatro
        << Depois{.visiveis = "Jogo", .jogadas = "0", .lblJog1 = "JOGADOR A:  " + Isolado("Eva"), .perguntas = 4, .mensagens = 1};
    QTest::newRow("TERMINAR without plays after a pause") << "jogar jogo.menu jogar terminar" << dois
        << Depois{.visiveis = "Inicio", .legenda = "CONTINUAR", .jogadas = "0", .lblJog1 = a, .perguntas = 2, .mensagens = 1};
    QTest::newRow("then CONTINUAR resumes that match") << "jogar jogo.menu jogar terminar jogar" << dois
        << Depois{.visiveis = "Jogo", .legenda = "CONTINUAR", .jogadas = "0", .lblJog1 = a, .perguntas = 2, .mensagens = 1};
    QTest::newRow("statistics MENU") << "jogar lancar terminar form1.menu" << dois
        << Depois{.visiveis = "Inicio", .jogadas = "0", .lblJog1 = a, .perguntas = 2, .form1Existe = true};
    QTest::newRow("new match after the statistics") << "jogar lancar terminar form1.menu jogar" << quatro
        << Depois{.visiveis = "Jogo", .jogadas = "0", .lblJog1 = "JOGADOR A:  " + Isolado("Eva"), .perguntas = 4, .form1Existe = true};
    QTest::newRow("a new match shows nothing of the last throw") << "jogar lancar terminar lancar form1.menu jogar" << quatro
        << Depois{.visiveis = "Jogo", .jogadas = "0", .lblJog1 = "JOGADOR A:  " + Isolado("Eva"), .perguntas = 4, .form1Existe = true};
    QTest::newRow("LANÇAR while the statistics show") << "jogar lancar terminar lancar" << dois
        << Depois{.visiveis = "Jogo+Form1", .jogadas = "2", .pont2 = "1", .lblJog1 = a, .perguntas = 2, .form1Existe = true, .frente = "Jogo"};
    QTest::newRow("TERMINAR again brings the statistics to the front") << "jogar lancar terminar lancar terminar" << dois
        << Depois{.visiveis = "Jogo+Form1", .jogadas = "2", .lblJog1 = a, .perguntas = 2, .form1Existe = true, .frente = "Form1"};
    QTest::newRow("game MENU while the statistics show") << "jogar lancar terminar jogo.menu" << dois
        << Depois{.visiveis = "Inicio+Form1", .legenda = "CONTINUAR", .jogadas = "1", .lblJog1 = a, .perguntas = 2, .form1Existe = true};
    QTest::newRow("CONTINUAR after the statistics' MENU") << "jogar lancar terminar jogo.menu form1.menu jogar" << dois
        << Depois{.visiveis = "Jogo", .legenda = "CONTINUAR", .jogadas = "0", .lblJog1 = a, .perguntas = 2, .form1Existe = true};
    QTest::newRow("and the ended match goes on") << "jogar lancar terminar jogo.menu form1.menu jogar lancar" << dois
        << Depois{.visiveis = "Jogo", .legenda = "CONTINUAR", .jogadas = "1", .pont2 = "1", .lblJog1 = a, .perguntas = 2, .form1Existe = true};
    QTest::newRow("rules from the new menu") << "regras" << dois
        << Depois{.visiveis = "Ins"};
    QTest::newRow("rules MENU keeps JOGAR") << "regras ins.menu" << dois
        << Depois{.visiveis = "Inicio"};
    QTest::newRow("rules MENU keeps CONTINUAR") << "jogar lancar jogo.menu regras ins.menu" << dois
        << Depois{.visiveis = "Inicio", .legenda = "CONTINUAR", .jogadas = "1", .pont = "1", .lblJog1 = a, .perguntas = 2};
    QTest::newRow("rules beside the statistics") << "jogar lancar terminar jogo.menu regras" << dois
        << Depois{.visiveis = "Ins+Form1", .legenda = "CONTINUAR", .jogadas = "1", .lblJog1 = a, .perguntas = 2, .form1Existe = true};
    QTest::newRow("statistics' MENU leaves the rules open") << "jogar lancar terminar jogo.menu regras form1.menu" << dois
        << Depois{.visiveis = "Inicio+Ins", .legenda = "CONTINUAR", .jogadas = "0", .lblJog1 = a, .perguntas = 2, .form1Existe = true};
    QTest::newRow("rules twice") << "regras ins.menu regras" << dois
        << Depois{.visiveis = "Ins"};
    QTest::newRow("SAIR at start-up") << "sair" << dois
        << Depois{.visiveis = "Inicio", .fins = 1};
    QTest::newRow("SAIR during a paused match") << "jogar lancar jogo.menu sair" << dois
        << Depois{.visiveis = "Inicio", .legenda = "CONTINUAR", .jogadas = "1", .pont = "1", .lblJog1 = a, .perguntas = 2, .fins = 1};
    // clang-format on
}

void TestNavegacao::cliques() {
    QFETCH(QString, passos);
    QFETCH(QStringList, nomes);
    QFETCH(Depois, depois);
    for (const QString& nome : nomes) Guiao::Responder(nome);
    for (int i = 0; i < 4; ++i) Guiao::AceitarMensagem();
    gerador.faces = {3, 3, 4, 3, 3, 3, 1, 1, 1};  // 10, 9, 3

    QVERIFY(Percorrer(passos));

    QCOMPARE(Visiveis(), depois.visiveis);
    QCOMPARE(LegendaJogar(), depois.legenda);
    QCOMPARE(Q(TextoDeValor(APartida().Jogadas)), depois.jogadas);
    QCOMPARE(ControloDe<QLineEdit>(Jogo(), "TxtPont")->text(), depois.pont);
    QCOMPARE(ControloDe<QLineEdit>(Jogo(), "TxtPont2")->text(), depois.pont2);
    if (!depois.frente.isEmpty()) QCOMPARE(NaFrente(), depois.frente);
    QCOMPARE(ControloDe<QLabel>(Jogo(), "LblJog1")->text(), depois.lblJog1);
    QCOMPARE(static_cast<int>(Contar(PedidoDeDialogo::Tipo::Entrada)), depois.perguntas);
    QCOMPARE(static_cast<int>(Contar(PedidoDeDialogo::Tipo::Mensagem)), depois.mensagens);
    QCOMPARE(Existe(NomeDeJanela::Form1), depois.form1Existe);
    QCOMPARE(fins, depois.fins);
    QCOMPARE(Guiao::SemResposta(), std::size_t{0});
    // Counters never pass the plays, throws for nobody among them.
    const auto& p = APartida();
    QVERIFY(p.VitoriasA.value_or(0) + p.VitoriasB <= p.Jogadas.value_or(0));
}

void TestNavegacao::fecharNaBarra_data() {
    QTest::addColumn<QString>("passos");
    QTest::addColumn<QString>("janela");
    QTest::addColumn<QString>("visiveis");
    QTest::addColumn<QString>("legenda");
    QTest::addColumn<QString>("jogadas");
    QTest::addColumn<int>("fins");

    // clang-format off
    QTest::newRow("start window ends the program")
        << "" << "Inicio" << "Inicio" << "JOGAR" << "" << 1;
    QTest::newRow("start window during a pause")
        << "jogar lancar jogo.menu" << "Inicio" << "Inicio" << "CONTINUAR" << "1" << 1;
    QTest::newRow("game window acts as its MENU")
        << "jogar lancar" << "Jogo" << "Inicio" << "CONTINUAR" << "1" << 0;
    QTest::newRow("game window beside the statistics")
        << "jogar lancar terminar" << "Jogo" << "Inicio+Form1" << "CONTINUAR" << "1" << 0;
    QTest::newRow("rules window acts as its MENU")
        << "regras" << "Ins" << "Inicio" << "JOGAR" << "" << 0;
    QTest::newRow("rules window in a pause")
        << "jogar jogo.menu regras" << "Ins" << "Inicio" << "CONTINUAR" << "0" << 0;
    QTest::newRow("statistics window only hides")
        << "jogar lancar terminar" << "Form1" << "Jogo" << "JOGAR" << "1" << 0;
    QTest::newRow("statistics window beside the start window")
        << "jogar lancar terminar jogo.menu" << "Form1" << "Inicio" << "CONTINUAR" << "1" << 0;
    // clang-format on
}

void TestNavegacao::fecharNaBarra() {
    QFETCH(QString, passos);
    QFETCH(QString, janela);
    Guiao::Responder(QString("Ana"));
    Guiao::Responder(QString("Rui"));
    QVERIFY(Percorrer(passos));

    QWidget* w = &JanelaPorNome(janela);
    QVERIFY(w->isVisible());
    w->close();

    QTEST(Visiveis(), "visiveis");
    QTEST(LegendaJogar(), "legenda");
    QTEST(Q(TextoDeValor(APartida().Jogadas)), "jogadas");
    QTEST(fins, "fins");
    // The window still exists and keeps what it shows.
    QVERIFY(Existe(NomeDeJanela::Jogo) && Existe(NomeDeJanela::Inicio));
    if (fins == 0) QVERIFY(!Visiveis().isEmpty());
}

// The keys that click the focused button; no button is a default button.
void TestNavegacao::teclado_data() {
    QTest::addColumn<Qt::Key>("tecla");
    QTest::addColumn<Qt::KeyboardModifiers>("modificadores");
    QTest::newRow("Space") << Qt::Key_Space << Qt::KeyboardModifiers();
    QTest::newRow("Return") << Qt::Key_Return << Qt::KeyboardModifiers();
    QTest::newRow("keypad Enter") << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier);
}

// A whole match with Tab and one key that clicks, in the layouts' tab order.
void TestNavegacao::teclado() {
    QFETCH(Qt::Key, tecla);
    QFETCH(Qt::KeyboardModifiers, modificadores);
    Guiao::Responder(QString("Ana"));
    Guiao::Responder(QString("Rui"));

    auto ativar = [](QWidget* janela) {
        janela->activateWindow();
        return QTest::qWaitForWindowActive(janela);
    };
    auto ordem = [](int n) {
        QStringList nomes{QApplication::focusWidget()->objectName()};
        for (int i = 1; i < n; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            nomes << QApplication::focusWidget()->objectName();
        }
        return nomes;
    };
    auto carregar = [&] { QTest::keyClick(QApplication::focusWidget(), tecla, modificadores); };

    QVERIFY(ativar(&Inicio()));
    QCOMPARE(ordem(4), QStringList({"CmdJogar", "CmdIns", "CmdSair", "CmdJogar"}));
    for (auto* botao : Inicio().findChildren<QPushButton*>()) {
        QVERIFY(!botao->isDefault());
        QVERIFY(!botao->autoDefault());
    }
    carregar();
    QCOMPARE(Visiveis(), QString("Jogo"));

    QVERIFY(ativar(&Jogo()));
    QCOMPARE(ordem(9), QStringList({"CmdGerar1", "TxtPont", "TxtPont2", "txtSoma", "TxtVencedor",
                                    "TxtGanhar", "CmdMenu", "CmdTer", "CmdGerar1"}));
    carregar();
    QCOMPARE(ControloDe<QLineEdit>(Jogo(), "txtSoma")->text(), QString("10"));
    QCOMPARE(Q(TextoDeValor(APartida().Jogadas)), QString("1"));
    // On a box the key does nothing.
    QCOMPARE(ordem(4).last(), QString("txtSoma"));
    carregar();
    QCOMPARE(Q(TextoDeValor(APartida().Jogadas)), QString("1"));
    QCOMPARE(Visiveis(), QString("Jogo"));

    QCOMPARE(ordem(5).last(), QString("CmdTer"));
    carregar();
    QCOMPARE(Visiveis(), QString("Jogo+Form1"));

    // The statistics open on MENU; Tab goes through their boxes and back.
    QVERIFY(ativar(&Form1()));
    QCOMPARE(ordem(7), QStringList({"Command1", "Text1", "Text2", "Text3", "Text4", "Text5",
                                    "Command1"}));
    carregar();
    QCOMPARE(Visiveis(), QString("Inicio"));

    QVERIFY(ativar(&Inicio()));
    QCOMPARE(ordem(2).last(), QString("CmdIns"));
    carregar();
    QCOMPARE(Visiveis(), QString("Ins"));
    QVERIFY(ativar(&Ins()));
    QCOMPARE(QApplication::focusWidget(),
             static_cast<QWidget*>(ControloDe<QPushButton>(Ins(), "CmdMenu")));
    carregar();
    QCOMPARE(Visiveis(), QString("Inicio"));

    // A new match starts on LANÇAR, although TERMINAR ended the last one; the
    // start window is back on its first button, although REGRAS opened the rules.
    Guiao::Responder(QString("Eva"));
    Guiao::Responder(QString("Leo"));
    QVERIFY(ativar(&Inicio()));
    QCOMPARE(QApplication::focusWidget(),
             static_cast<QWidget*>(ControloDe<QPushButton>(Inicio(), "CmdJogar")));
    carregar();
    QVERIFY(ativar(&Jogo()));
    QCOMPARE(QApplication::focusWidget(),
             static_cast<QWidget*>(ControloDe<QPushButton>(Jogo(), "CmdGerar1")));
    carregar();
    QCOMPARE(Q(TextoDeValor(APartida().Jogadas)), QString("1"));
}

void TestNavegacao::teclaPresa_data() {
    QTest::addColumn<Qt::Key>("tecla");
    QTest::newRow("Space") << Qt::Key_Space;
    QTest::newRow("Return") << Qt::Key_Return;
    QTest::newRow("keypad Enter") << Qt::Key_Enter;
}

// A key held down throws once, when it comes up, however long the keyboard
// repeats it.
void TestNavegacao::teclaPresa() {
    QFETCH(Qt::Key, tecla);
    QVERIFY(Percorrer("jogar"));
    QPushButton* lancar = ControloDe<QPushButton>(Jogo(), "CmdGerar1");
    const Qt::KeyboardModifiers mod = tecla == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    auto enviar = [&](QEvent::Type tipo, bool repetida) {
        QKeyEvent evento(tipo, tecla, mod, QString(), repetida);
        QApplication::sendEvent(lancar, &evento);
    };

    enviar(QEvent::KeyPress, false);
    for (int i = 0; i < 3; ++i) {
        enviar(QEvent::KeyRelease, true);
        enviar(QEvent::KeyPress, true);
    }
    QVERIFY(lancar->isDown());
    QCOMPARE(Q(TextoDeValor(APartida().Jogadas)), QString("0"));
    enviar(QEvent::KeyRelease, false);
    QVERIFY(!lancar->isDown());
    QCOMPARE(Q(TextoDeValor(APartida().Jogadas)), QString("1"));
}

// Enter in the real dialogs opened by Enter is their OK: the two name prompts
// and the message of a match without plays.
void TestNavegacao::enterNosDialogos() {
    Guiao::DefinirModo(Guiao::Modo::Real);
    QStringList vistos;
    ComDialogos(
        [&](QWidget* d) {
            auto* dialogo = qobject_cast<QInputDialog*>(d);
            QVERIFY(dialogo);
            vistos << dialogo->labelText();
            auto* campo = dialogo->findChild<QLineEdit*>();
            const bool primeiro = vistos.size() == 1;
            QTest::keyClicks(campo, primeiro ? "Ana" : "Rui");
            QTest::keyClick(campo, primeiro ? Qt::Key_Return : Qt::Key_Enter,
                            primeiro ? Qt::NoModifier : Qt::KeypadModifier);
        },
        [] { QTest::keyClick(ControloDe<QPushButton>(Inicio(), "CmdJogar"), Qt::Key_Return); });
    QCOMPARE(vistos, QStringList({"Nome do Jogador A:", "Nome do Jogador B:"}));
    QCOMPARE(Q(APartida().NomeA), QString("Ana"));
    QCOMPARE(Q(APartida().NomeB), QString("Rui"));
    QCOMPARE(Visiveis(), QString("Jogo"));

    QString mensagem;
    ComDialogos(
        [&](QWidget* d) {
            auto* caixa = qobject_cast<QMessageBox*>(d);
            QVERIFY(caixa);
            mensagem = caixa->text();
            QTest::keyClick(caixa->focusWidget() ? caixa->focusWidget() : caixa, Qt::Key_Return);
            QVERIFY(!caixa->isVisible());
        },
        [] {
            QTest::keyClick(ControloDe<QPushButton>(Jogo(), "CmdTer"), Qt::Key_Enter,
                            Qt::KeypadModifier);
        });
    QCOMPARE(mensagem, QString("Não houve nenhuma jogada."));
    QCOMPARE(Visiveis(), QString("Inicio"));
}

QTEST_MAIN(TestNavegacao)
#include "test_navegacao.moc"
