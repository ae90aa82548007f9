// SPDX-License-Identifier: MIT
// The lines said when no display can be opened or the display is lost, from
// the command line and the environment that Qt's window platform reads.
#include <QByteArray>
#include <QLoggingCategory>
#include <QTest>
#include <vector>

#include "ecra.h"

using namespace velkaro::janelas;

Q_LOGGING_CATEGORY(lcTeste, "velkaro.teste")

namespace {

const char* const Variaveis[] = {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY",
                                 "XDG_SESSION_TYPE"};

// The request the program would make with these options after its name and
// only these variables ("NAME=value") set.
PedidoDeEcra Pedido(const QStringList& opcoes, const QStringList& ambiente) {
    for (const char* variavel : Variaveis) qunsetenv(variavel);
    for (const QString& definicao : ambiente) {
        qputenv(definicao.section(u'=', 0, 0).toUtf8().constData(),
                definicao.section(u'=', 1).toUtf8());
    }
    std::vector<QByteArray> textos{"velkaro"};
    for (const QString& opcao : opcoes) textos.push_back(opcao.toUtf8());
    std::vector<const char*> argv;
    for (const QByteArray& texto : textos) argv.push_back(texto.constData());
    return PedidoDoAmbiente(static_cast<int>(argv.size()), argv.data());
}

// The messages that reach the handler the program's own handler passes on to.
struct Recebida {
    QtMsgType tipo;
    QByteArray categoria;
    QString texto;
};
std::vector<Recebida> recebidas;
void Registar(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
    recebidas.push_back({tipo, contexto.category, texto});
}

}  // namespace

class TestEcra : public QObject {
    Q_OBJECT

private slots:
    void semEcra_data();
    void semEcra();
    void ecraPerdido_data();
    void ecraPerdido();
    void mensagensDoQt();
    void avisoDoCampoSemSuperficie_data();
    void avisoDoCampoSemSuperficie();
};

void TestEcra::semEcra_data() {
    QTest::addColumn<QStringList>("opcoes");
    QTest::addColumn<QStringList>("ambiente");
    QTest::addColumn<QString>("linha");
    const QString semDisplay = "um ecrã (a variável DISPLAY não está definida)";
    const auto linha = [](const QString& o) {
        return "velkaro: não foi possível abrir " + o + ".";
    };

    QTest::newRow("nothing set") << QStringList{} << QStringList{} << linha(semDisplay);
    QTest::newRow("DISPLAY empty") << QStringList{} << QStringList{"DISPLAY="} << linha(semDisplay);
    QTest::newRow("dead X display")
        << QStringList{} << QStringList{"DISPLAY=:5"} << linha("o ecrã ':5'");
    QTest::newRow("-display before DISPLAY")
        << QStringList{"-display", ":9"} << QStringList{"DISPLAY=:5"} << linha("o ecrã ':9'");
    QTest::newRow("--display, after other words") << QStringList{"-x", "--display", "host:1.0"}
                                                  << QStringList{} << linha("o ecrã 'host:1.0'");
    QTest::newRow("-display without a value")
        << QStringList{"-display"} << QStringList{"DISPLAY=:5"} << linha("o ecrã ':5'");
    QTest::newRow("Wayland first, then X")
        << QStringList{} << QStringList{"WAYLAND_DISPLAY=wayland-1", "DISPLAY=:0"}
        << linha("o ecrã Wayland 'wayland-1' nem o ecrã ':0'");
    QTest::newRow("Wayland session, no socket named")
        << QStringList{} << QStringList{"XDG_SESSION_TYPE=wayland"}
        << linha("o ecrã Wayland 'wayland-0' nem " + semDisplay);
    QTest::newRow("X chosen, with options")
        << QStringList{}
        << QStringList{"QT_QPA_PLATFORM=xcb:nograb", "WAYLAND_DISPLAY=w", "DISPLAY=:3"}
        << linha("o ecrã ':3'");
    QTest::newRow("Wayland chosen")
        << QStringList{}
        << QStringList{"QT_QPA_PLATFORM=wayland-egl", "WAYLAND_DISPLAY=w", "DISPLAY=:3"}
        << linha("o ecrã Wayland 'w'");
    QTest::newRow("-platform before QT_QPA_PLATFORM")
        << QStringList{"-platform", "xcb"} << QStringList{"QT_QPA_PLATFORM=wayland", "DISPLAY=:3"}
        << linha("o ecrã ':3'");
    QTest::newRow("a list, in its order")
        << QStringList{} << QStringList{"QT_QPA_PLATFORM=xcb;wayland", "DISPLAY=:3"}
        << linha("o ecrã ':3' nem o ecrã Wayland 'wayland-0'");
    QTest::newRow("no such platform")
        << QStringList{} << QStringList{"QT_QPA_PLATFORM=vnk", "DISPLAY=:3"}
        << linha("a plataforma gráfica 'vnk'");
}

void TestEcra::semEcra() {
    QFETCH(QStringList, opcoes);
    QFETCH(QStringList, ambiente);
    QTEST(LinhaSemEcra(Pedido(opcoes, ambiente)), "linha");
}

void TestEcra::ecraPerdido_data() {
    QTest::addColumn<QString>("plataforma");
    QTest::addColumn<QStringList>("opcoes");
    QTest::addColumn<QStringList>("ambiente");
    QTest::addColumn<QString>("linha");
    QTest::newRow("X") << "xcb" << QStringList{} << QStringList{"DISPLAY=:5", "WAYLAND_DISPLAY=w"}
                       << "velkaro: perdeu-se a ligação ao ecrã ':5'.";
    QTest::newRow("X, from -display")
        << "xcb" << QStringList{"-display", ":7"} << QStringList{"DISPLAY=:5"}
        << "velkaro: perdeu-se a ligação ao ecrã ':7'.";
    QTest::newRow("Wayland") << "wayland" << QStringList{}
                             << QStringList{"DISPLAY=:5", "WAYLAND_DISPLAY=wayland-1"}
                             << "velkaro: perdeu-se a ligação ao ecrã Wayland 'wayland-1'.";
    QTest::newRow("Wayland's default socket")
        << "wayland" << QStringList{} << QStringList{}
        << "velkaro: perdeu-se a ligação ao ecrã Wayland 'wayland-0'.";
}

void TestEcra::ecraPerdido() {
    QFETCH(QString, plataforma);
    QFETCH(QStringList, opcoes);
    QFETCH(QStringList, ambiente);
    QTEST(LinhaEcraPerdido(plataforma, Pedido(opcoes, ambiente)), "linha");
}

// Held back while the platform starts, then passed on in order with their
// categories; afterwards passed on as they come. (A broken connection ends the
// process: the Xvfb tests show that line.)
void TestEcra::mensagensDoQt() {
    const QtMessageHandler doQtTest = qInstallMessageHandler(Registar);
    const char* const argv[] = {"velkaro"};
    VigiarArranque(1, argv);
    qWarning("antes");
    qCInfo(lcTeste).noquote() << "durante";
    const std::size_t retidas = recebidas.size();
    ArranqueFeito();
    const std::size_t depoisDoArranque = recebidas.size();
    qWarning("depois");
    qInstallMessageHandler(doQtTest);

    QCOMPARE(retidas, 0U);
    QCOMPARE(depoisDoArranque, 2U);
    QCOMPARE(recebidas[0].tipo, QtWarningMsg);
    QCOMPARE(recebidas[0].categoria, QByteArray("default"));
    QCOMPARE(recebidas[0].texto, QStringLiteral("antes"));
    QCOMPARE(recebidas[1].tipo, QtInfoMsg);
    QCOMPARE(recebidas[1].categoria, QByteArray("velkaro.teste"));
    QCOMPARE(recebidas[1].texto, QStringLiteral("durante"));
    QCOMPARE(recebidas.size(), 3U);
    QCOMPARE(recebidas[2].texto, QStringLiteral("depois"));
}

// Qt 6.8's warning at each hide of a window whose text box had the focus on
// Wayland is the one message dropped; the same words in another category, of
// another kind, about another surface or with more said still go out.
void TestEcra::avisoDoCampoSemSuperficie_data() {
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QByteArray>("categoria");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("passa");
    const QByteArray textInput("qt.qpa.wayland.textinput");
    const QString saida = QStringLiteral(
        "virtual void QtWaylandClient::QWaylandTextInputv3::zwp_text_input_v3_leave(wl_surface*) "
        "Got leave event for surface 0x0 focused surface 0x56264b49e990");
    QTest::newRow("Qt 6.8's leave for no surface")
        << int(QtWarningMsg) << textInput << saida << false;
    QTest::newRow("without virtual") << int(QtWarningMsg) << textInput << saida.mid(8) << false;
    QTest::newRow("another category")
        << int(QtWarningMsg) << QByteArray("qt.qpa.wayland") << saida << true;
    QTest::newRow("the default category")
        << int(QtWarningMsg) << QByteArray("default") << saida << true;
    QTest::newRow("critical") << int(QtCriticalMsg) << textInput << saida << true;
    QTest::newRow("a leave for a real surface")
        << int(QtWarningMsg) << textInput
        << QString(saida).replace(QStringLiteral("surface 0x0"), QStringLiteral("surface 0x5626"))
        << true;
    QTest::newRow("more said after it")
        << int(QtWarningMsg) << textInput << saida + QStringLiteral(" and more") << true;
    QTest::newRow("another warning of the category")
        << int(QtWarningMsg) << textInput
        << QStringLiteral(
               "virtual void "
               "QtWaylandClient::QWaylandTextInputv3::zwp_text_input_v3_done(uint32_t) 7 "
               "Surface is not enabled yet")
        << true;
}

void TestEcra::avisoDoCampoSemSuperficie() {
    QFETCH(int, tipo);
    QFETCH(QByteArray, categoria);
    QFETCH(QString, texto);
    QFETCH(bool, passa);
    recebidas.clear();
    const QtMessageHandler doQtTest = qInstallMessageHandler(Registar);
    const char* const argv[] = {"velkaro"};
    VigiarArranque(1, argv);
    ArranqueFeito();
    const QLoggingCategory emissora(categoria.constData());
    const QMessageLogger registo(nullptr, 0, nullptr, emissora.categoryName());
    if (tipo == QtWarningMsg) {
        registo.warning("%s", qPrintable(texto));
    } else {
        registo.critical("%s", qPrintable(texto));
    }
    qWarning("depois");
    qInstallMessageHandler(doQtTest);

    QCOMPARE(recebidas.size(), passa ? 2U : 1U);
    if (passa) {
        QCOMPARE(int(recebidas[0].tipo), tipo);
        QCOMPARE(recebidas[0].categoria, categoria);
        QCOMPARE(recebidas[0].texto, texto);
    }
    QCOMPARE(recebidas.back().texto, QStringLiteral("depois"));
}

QTEST_APPLESS_MAIN(TestEcra)
#include "test_ecra.moc"
