// Which windows are visible after a sequence of clicks, what the start
// button's caption says, and what the counters and boxes hold; the title-bar
// close of each window; and a match played with the keyboard alone.
#include <QApplication>
#include <QTest>

#include "apoio.h"

using namespace apoio;

class TestNavegacao : public QObject {
    Q_OBJECT

private slots:
    void init() { Comecar(); }
    void cleanup() { Acabar(); }

    void arranque();
    void cliques_data();
    void cliques();
    void fecharNaBarra_data();
    void fecharNaBarra();
    void teclado();
};

void TestNavegacao::arranque() {
    QVERIFY(Existe(NomeDeJanela::Jogo));
    QVERIFY(Existe(NomeDeJanela::Inicio));
    QVERIFY(!Existe(NomeDeJanela::Ins));
    QVERIFY(!Existe(NomeDeJanela::Form1));
    QCOMPARE(Visiveis(), QString("Inicio"));
    QCOMPARE(LegendaJogar(), QString("JOGAR"));
    // The load step wrote the still empty names.
    QCOMPARE(Jogo().LblJog1->text(), QString());
    QCOMPARE(Jogo().LblJog2->text(), QString());
    QVERIFY(Dialogs::requests().empty());
}

void TestNavegacao::cliques_data() {
    QTest::addColumn<QString>("passos");
    QTest::addColumn<QStringList>("nomes");
    QTest::addColumn<QString>("visiveis");
    QTest::addColumn<QString>("legenda");
    QTest::addColumn<QString>("jogadas");
    QTest::addColumn<QString>("pont");  // TxtPont
    QTest::addColumn<QString>("lblJog1");
    QTest::addColumn<int>("perguntas");
    QTest::addColumn<int>("mensagens");
    QTest::addColumn<bool>("form1Existe");
    QTest::addColumn<int>("fins");

    const QStringList dois{"Ana", "Rui"};
    const QStringList quatro{"Ana", "Rui", "Eva", "Leo"};
    const QString a = "JOGADOR A:  Ana";
    // Every throw of the scripted dice sums 10: one point for player A.
    // clang-format off
    QTest::newRow("JOGAR begins a match")
        << "jogar" << dois << "Jogo" << "JOGAR" << "0" << "" << a << 2 << 0 << false << 0;
    QTest::newRow("LANÇAR twice")
        << "jogar lancar lancar" << dois << "Jogo" << "JOGAR" << "2" << "2" << a << 2 << 0 << false << 0;
    QTest::newRow("game MENU pauses")
        << "jogar lancar jogo.menu" << dois << "Inicio" << "CONTINUAR" << "1" << "1" << a << 2 << 0 << false << 0;
    QTest::newRow("CONTINUAR resumes without asking")
        << "jogar lancar jogo.menu jogar lancar" << dois << "Jogo" << "CONTINUAR" << "2" << "2" << a << 2 << 0 << false << 0;
    QTest::newRow("TERMINAR with plays")
        << "jogar lancar terminar" << dois << "Jogo+Form1" << "JOGAR" << "1" << "" << a << 2 << 0 << true << 0;
    QTest::newRow("TERMINAR twice")
        << "jogar lancar terminar terminar" << dois << "Jogo+Form1" << "JOGAR" << "1" << "" << a << 2 << 0 << true << 0;
    QTest::newRow("TERMINAR without plays, new match")
        << "jogar terminar" << dois << "Inicio" << "JOGAR" << "0" << "" << a << 2 << 1 << false << 0;
    QTest::newRow("then JOGAR asks again")
        << "jogar terminar jogar" << quatro << "Jogo" << "JOGAR" << "0" << "" << "JOGADOR A:  Eva" << 4 << 1 << false << 0;
    QTest::newRow("TERMINAR without plays after a pause")
        << "jogar jogo.menu jogar terminar" << dois << "Inicio" << "CONTINUAR" << "0" << "" << a << 2 << 1 << false << 0;
    QTest::newRow("then CONTINUAR resumes that match")
        << "jogar jogo.menu jogar terminar jogar" << dois << "Jogo" << "CONTINUAR" << "0" << "" << a << 2 << 1 << false << 0;
    QTest::newRow("statistics MENU")
        << "jogar lancar terminar form1.menu" << dois << "Inicio" << "JOGAR" << "0" << "" << a << 2 << 0 << true << 0;
    QTest::newRow("new match after the statistics")
        << "jogar lancar terminar form1.menu jogar" << quatro << "Jogo" << "JOGAR" << "0" << "" << "JOGADOR A:  Eva" << 4 << 0 << true << 0;
    QTest::newRow("LANÇAR while the statistics show")
        << "jogar lancar terminar lancar" << dois << "Jogo+Form1" << "JOGAR" << "2" << "2" << a << 2 << 0 << true << 0;
    QTest::newRow("game MENU while the statistics show")
        << "jogar lancar terminar jogo.menu" << dois << "Inicio+Form1" << "CONTINUAR" << "1" << "" << a << 2 << 0 << true << 0;
    QTest::newRow("CONTINUAR after the statistics' MENU")
        << "jogar lancar terminar jogo.menu form1.menu jogar" << dois << "Jogo" << "CONTINUAR" << "0" << "" << a << 2 << 0 << true << 0;
    QTest::newRow("and the ended match goes on")
        << "jogar lancar terminar jogo.menu form1.menu jogar lancar" << dois << "Jogo" << "CONTINUAR" << "1" << "1" << a << 2 << 0 << true << 0;
    QTest::newRow("rules from the new menu")
        << "regras" << dois << "Ins" << "JOGAR" << "" << "" << "" << 0 << 0 << false << 0;
    QTest::newRow("rules MENU keeps JOGAR")
        << "regras ins.menu" << dois << "Inicio" << "JOGAR" << "" << "" << "" << 0 << 0 << false << 0;
    QTest::newRow("rules MENU keeps CONTINUAR")
        << "jogar lancar jogo.menu regras ins.menu" << dois << "Inicio" << "CONTINUAR" << "1" << "1" << a << 2 << 0 << false << 0;
    QTest::newRow("rules beside the statistics")
        << "jogar lancar terminar jogo.menu regras" << dois << "Ins+Form1" << "CONTINUAR" << "1" << "" << a << 2 << 0 << true << 0;
    QTest::newRow("statistics' MENU leaves the rules open")
        << "jogar lancar terminar jogo.menu regras form1.menu" << dois << "Inicio+Ins" << "CONTINUAR" << "0" << "" << a << 2 << 0 << true << 0;
    QTest::newRow("rules twice")
        << "regras ins.menu regras" << dois << "Ins" << "JOGAR" << "" << "" << "" << 0 << 0 << false << 0;
    QTest::newRow("SAIR at start-up")
        << "sair" << dois << "Inicio" << "JOGAR" << "" << "" << "" << 0 << 0 << false << 1;
    QTest::newRow("SAIR during a paused match")
        << "jogar lancar jogo.menu sair" << dois << "Inicio" << "CONTINUAR" << "1" << "1" << a << 2 << 0 << false << 1;
    // clang-format on
}

void TestNavegacao::cliques() {
    QFETCH(QString, passos);
    QFETCH(QStringList, nomes);
    for (const QString& nome : nomes) Dialogs::setNextAnswer(nome);
    for (int i = 0; i < 4; ++i) Dialogs::setNextMessageAnswer();

    QVERIFY(Percorrer(passos));

    QTEST(Visiveis(), "visiveis");
    QTEST(LegendaJogar(), "legenda");
    QTEST(Q(TextoDeValor(APartida().Jogadas)), "jogadas");
    QTEST(Jogo().TxtPont->text(), "pont");
    QTEST(Jogo().LblJog1->text(), "lblJog1");
    QTEST(static_cast<int>(Contar(DialogRequest::Kind::Input)), "perguntas");
    QTEST(static_cast<int>(Contar(DialogRequest::Kind::Message)), "mensagens");
    QTEST(Existe(NomeDeJanela::Form1), "form1Existe");
    QTEST(fins, "fins");
    QCOMPARE(Dialogs::unanswered(), std::size_t{0});
    // Counters never pass the plays.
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
    Dialogs::setNextAnswer(QString("Ana"));
    Dialogs::setNextAnswer(QString("Rui"));
    QVERIFY(Percorrer(passos));

    QWidget* w = janela == "Inicio" ? static_cast<QWidget*>(&Inicio())
                 : janela == "Jogo" ? static_cast<QWidget*>(&Jogo())
                 : janela == "Ins"  ? static_cast<QWidget*>(&Ins())
                                    : static_cast<QWidget*>(&Form1());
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

// A whole match with Tab and Space only, in the layouts' tab order.
void TestNavegacao::teclado() {
    Dialogs::setNextAnswer(QString("Ana"));
    Dialogs::setNextAnswer(QString("Rui"));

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

    QVERIFY(ativar(&Inicio()));
    QCOMPARE(ordem(4), QStringList({"CmdJogar", "CmdIns", "CmdSair", "CmdJogar"}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(Visiveis(), QString("Jogo"));

    QVERIFY(ativar(&Jogo()));
    QCOMPARE(ordem(9), QStringList({"CmdGerar1", "TxtPont", "TxtPont2", "txtSoma", "TxtVencedor",
                                    "TxtGanhar", "CmdMenu", "CmdTer", "CmdGerar1"}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(Jogo().txtSoma->text(), QString("10"));
    QCOMPARE(Q(TextoDeValor(APartida().Jogadas)), QString("1"));

    QCOMPARE(ordem(8).last(), QString("CmdTer"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(Visiveis(), QString("Jogo+Form1"));

    // The statistics' boxes are no tab stops: Tab stays on MENU.
    QVERIFY(ativar(&Form1()));
    QCOMPARE(ordem(2), QStringList({"Command1", "Command1"}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(Visiveis(), QString("Inicio"));
}

QTEST_MAIN(TestNavegacao)
#include "test_navegacao.moc"
