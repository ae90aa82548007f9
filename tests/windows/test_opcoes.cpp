// SPDX-License-Identifier: MIT
// The command line read before any display is opened: the program's own
// options, Qt's options passed over with their values, and the one line for
// anything else.
#include <QByteArray>
#include <QRegularExpression>
#include <QTest>
#include <vector>

#include "citacao.h"
#include "opcoes.h"

using namespace velkaro::janelas;
using Pedido = LinhaDeComando::Pedido;

Q_DECLARE_METATYPE(LinhaDeComando::Pedido)

namespace {

// argv for the program's name followed by these words.
struct Argumentos {
    explicit Argumentos(const QStringList& palavras) {
        textos.emplace_back("velkaro");
        for (const QString& palavra : palavras) textos.push_back(palavra.toLocal8Bit());
        for (const QByteArray& texto : textos) argv.push_back(texto.constData());
    }
    int argc() const { return static_cast<int>(argv.size()); }
    std::vector<QByteArray> textos;
    std::vector<const char*> argv;
};

QString Linha(const QString& motivo, const QString& argumento) {
    return "velkaro: " + motivo + " '" + argumento + "' (velkaro --help mostra as opções).\n";
}

}  // namespace

class TestOpcoes : public QObject {
    Q_OBJECT

private slots:
    void linha_data();
    void linha();
    void ajudaNomeiaCadaOpcaoAceite();
    void valorDoQt_data();
    void valorDoQt();
    void citacao_data();
    void citacao();
};

void TestOpcoes::linha_data() {
    QTest::addColumn<QStringList>("palavras");
    QTest::addColumn<Pedido>("pedido");
    QTest::addColumn<QString>("texto");  // for help: how it begins
    const QString versao = QStringLiteral("velkaro " VELKARO_VERSION_ESPERADA "\n");
    const QString ajuda = QStringLiteral("Utilização: velkaro [OPÇÃO...]\n");

    QTest::newRow("nothing") << QStringList{} << Pedido::Jogar << QString();
    QTest::newRow("--help") << QStringList{"--help"} << Pedido::Ajuda << ajuda;
    QTest::newRow("-h") << QStringList{"-h"} << Pedido::Ajuda << ajuda;
    QTest::newRow("--version") << QStringList{"--version"} << Pedido::Versao << versao;
    QTest::newRow("-v") << QStringList{"-v"} << Pedido::Versao << versao;
    QTest::newRow("help after Qt's options")
        << QStringList{"-platform", "xcb", "-reverse", "--help"} << Pedido::Ajuda << ajuda;
    QTest::newRow("the first decides: version, then a wrong option")
        << QStringList{"--version", "--bogus"} << Pedido::Versao << versao;
    QTest::newRow("the first decides: a wrong option, then help")
        << QStringList{"--bogus", "--help"} << Pedido::Erro
        << Linha("opção desconhecida", "--bogus");

    QTest::newRow("Qt's options, one and two dashes")
        << QStringList{"-platform", "xcb", "--display", ":3", "-style", "Fusion",
                       "-qwindowgeometry", "300x200+10+10", "--reverse", "-session", "x_1"}
        << Pedido::Jogar << QString();
    QTest::newRow("-style= and -stylesheet=")
        << QStringList{"-style=Fusion", "--stylesheet=/tmp/a.qss"} << Pedido::Jogar << QString();
    QTest::newRow("every flag of Qt's")
        << QStringList{"-nograb", "-dograb", "-widgetcount", "-testability"} << Pedido::Jogar
        << QString();
    QTest::newRow("a value that looks like an option is a value")
        << QStringList{"-qwindowtitle", "--help"} << Pedido::Jogar << QString();

    QTest::newRow("unknown long option")
        << QStringList{"--bogus"} << Pedido::Erro << Linha("opção desconhecida", "--bogus");
    QTest::newRow("unknown short option")
        << QStringList{"-x"} << Pedido::Erro << Linha("opção desconhecida", "-x");
    QTest::newRow("Qt takes no = after -platform")
        << QStringList{"--platform=xcb"} << Pedido::Erro
        << Linha("opção desconhecida", "--platform=xcb");
    QTest::newRow("a name that only begins like Qt's")
        << QStringList{"-platforms", "x"} << Pedido::Erro
        << Linha("opção desconhecida", "-platforms");
    QTest::newRow("three dashes")
        << QStringList{"---reverse"} << Pedido::Erro << Linha("opção desconhecida", "---reverse");
    QTest::newRow("a lone dash") << QStringList{"-"} << Pedido::Erro
                                 << Linha("opção desconhecida", "-");
    QTest::newRow("a stray argument after a known option")
        << QStringList{"-reverse", "partida.txt"} << Pedido::Erro
        << Linha("argumento não esperado", "partida.txt");
    QTest::newRow("an accented option is named as typed")
        << QStringList{"--versão"} << Pedido::Erro << Linha("opção desconhecida", "--versão");
    QTest::newRow("a newline and a terminal's escape stay on one line, escaped")
        << QStringList{"--a\nb\x1b[31m\a"} << Pedido::Erro
        << Linha("opção desconhecida", "--a\\nb\\e[31m\\a");
    QTest::newRow("a value missing at the end")
        << QStringList{"-reverse", "-platform"} << Pedido::Erro
        << Linha("falta o valor da opção", "-platform");
}

void TestOpcoes::linha() {
    QFETCH(QStringList, palavras);
    QFETCH(Pedido, pedido);
    QFETCH(QString, texto);
    const Argumentos a(palavras);
    const LinhaDeComando lida = LerLinhaDeComando(a.argc(), a.argv.data());
    QCOMPARE(lida.pedido, pedido);
    if (pedido == Pedido::Ajuda) {
        QVERIFY2(lida.texto.startsWith(texto), qPrintable(lida.texto));
        QVERIFY(lida.texto.endsWith(u'\n'));
    } else {
        QCOMPARE(lida.texto, texto);
    }
}

// Every option the line lets through is named in the help, and no line of
// the help is wider than a terminal.
void TestOpcoes::ajudaNomeiaCadaOpcaoAceite() {
    const Argumentos a({"--help"});
    const QString ajuda = LerLinhaDeComando(a.argc(), a.argv.data()).texto;
    const QStringList opcoes{
        "platform", "platformpluginpath", "platformtheme", "plugin", "display", "name",
        "visual", "style", "stylesheet", "session", "qwindowgeometry", "geometry", "qwindowtitle",
        "title", "qwindowicon", "icon", "qmljsdebugger", "reverse", "nograb", "dograb",
        "widgetcount", "testability"};
    for (const QString& opcao : opcoes) {
        const QString palavra = "-" + opcao;
        QVERIFY2(ajuda.contains(QRegularExpression("(^|[ ,\\n])" + QRegularExpression::escape(palavra) +
                                                   "([ ,.\\n]|$)")),
                 qPrintable(palavra));
        // And the line accepts it: a flag alone, an option with a value.
        const Argumentos comValor({palavra, "x"});
        const Argumentos so({palavra});
        const bool aceite =
            LerLinhaDeComando(so.argc(), so.argv.data()).pedido == Pedido::Jogar ||
            LerLinhaDeComando(comValor.argc(), comValor.argv.data()).pedido == Pedido::Jogar;
        QVERIFY2(aceite, qPrintable(palavra));
    }
    for (const QString& linha : ajuda.split(u'\n')) QVERIFY2(linha.size() <= 79, qPrintable(linha));
}

void TestOpcoes::valorDoQt_data() {
    QTest::addColumn<QStringList>("palavras");
    QTest::addColumn<QString>("display");
    QTest::newRow("absent") << QStringList{"-platform", "xcb"} << QString();
    QTest::newRow("-display") << QStringList{"-display", ":4"} << ":4";
    QTest::newRow("--display, the last one wins")
        << QStringList{"--display", ":4", "-display", ":5"} << ":5";
    QTest::newRow("the value of another option is not an option")
        << QStringList{"-qwindowtitle", "-display", ":4"} << QString();
    QTest::newRow("without a value") << QStringList{"-display"} << QString();
}

void TestOpcoes::valorDoQt() {
    QFETCH(QStringList, palavras);
    const Argumentos a(palavras);
    QTEST(ValorDaOpcaoDoQt(a.argc(), a.argv.data(), "display"), "display");
}

// An argument as an error line shows it: printable as it is, everything a
// terminal would act on escaped, and cut short with an ellipsis.
void TestOpcoes::citacao_data() {
    QTest::addColumn<QByteArray>("argumento");
    QTest::addColumn<QString>("citado");
    const QByteArray x64(MaximoCitado, 'x');
    QTest::newRow("plain") << QByteArray("--bogus") << "'--bogus'";
    QTest::newRow("accents, as typed") << QByteArray("--versão") << "'--versão'";
    QTest::newRow("quote and backslash") << QByteArray("it's\\") << "'it\\'s\\\\'";
    QTest::newRow("C0 controls") << QByteArray("\t\r\x01\x7f\x08\x0b\x0c")
                                 << "'\\t\\r\\x01\\x7f\\b\\v\\f'";
    QTest::newRow("C1 CSI, bidi override, line separator")
        << QByteArray("a\xc2\x9b" "b\xe2\x80\xae" "c\xe2\x80\xa8")
        << "'a\\u{009b}b\\u{202e}c\\u{2028}'";
    QTest::newRow("bytes that are not UTF-8, an overlong slash, a surrogate")
        << QByteArray("\xff\xc3(\xc0\xaf\xed\xa0\x80")
        << "'\\xff\\xc3(\\xc0\\xaf\\xed\\xa0\\x80'";
    QTest::newRow("outside the BMP, one character") << QByteArray("\xf0\x9f\x8e\xb2")
                                                    << "'\U0001F3B2'";
    QTest::newRow("exactly the longest") << x64 << "'" + QString::fromLatin1(x64) + "'";
    QTest::newRow("one past the longest")
        << x64 + "y" << "'" + QString::fromLatin1(x64) + "…'";
    QTest::newRow("128 KiB") << QByteArray(128 * 1024 - 1, 'z')
                             << "'" + QString(MaximoCitado, u'z') + "…'";
    QTest::newRow("an escape is never cut in two")
        << QByteArray(MaximoCitado - 1, 'x') + "\n" << "'" + QString(MaximoCitado - 1, u'x') + "…'";
}

void TestOpcoes::citacao() {
    QFETCH(QByteArray, argumento);
    QTEST(CitarArgumento(argumento.constData()), "citado");
}

QTEST_APPLESS_MAIN(TestOpcoes)
#include "test_opcoes.moc"
