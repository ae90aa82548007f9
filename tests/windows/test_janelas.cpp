// SPDX-License-Identifier: MIT
// What the windows show: the game window after scripted throws, the overflow
// of player B's points, the statistics window, hostile player names, the
// decimal separator, the real dialogs, layout spot checks, what assistive
// technologies are shown and told, and the faces a hidden window waits with.
#include <sys/inotify.h>
#include <unistd.h>

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QInputDialog>
#include <QMessageBox>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <functional>

#include "apoio.h"
#include "ouvinte.h"
#include "velkaro/recursos.h"

using namespace apoio;

namespace {

// Watches one file for being opened, through inotify.
class VigiaDeAbertura {
public:
    explicit VigiaDeAbertura(const QString& caminho)
        : fd_(inotify_init1(IN_NONBLOCK)),
          wd_(inotify_add_watch(fd_, QFile::encodeName(caminho).constData(), IN_OPEN)) {}
    ~VigiaDeAbertura() { ::close(fd_); }
    bool valido() const { return fd_ >= 0 && wd_ >= 0; }
    bool foiAberto() const {
        alignas(inotify_event) char buf[4096];
        return ::read(fd_, buf, sizeof buf) > 0;
    }

private:
    int fd_;
    int wd_;
};

void PintarTudo() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible()) (void)w->grab();
    }
}

}  // namespace

class TestJanelas : public QObject {
    Q_OBJECT

private slots:
    void init() { Comecar(); }
    void cleanup() { Acabar(); }

    void lancamentos_data();
    void lancamentos();
    void imagensNoPrimeiroUso();
    void jogadorBPassaDe32767();
    void estatisticas();
    void cargaDasEstatisticas();
    void menuDasEstatisticas();
    void separadorDecimal_data();
    void separadorDecimal();
    void nomesHostis_data();
    void nomesHostis();
    void detetorDeAberturas();
    void dialogosReais_data();
    void dialogosReais();
    void mensagemReal();
    void paisDosDialogos_data();
    void paisDosDialogos();
    void textoLongoMostraOInicio();
    void disposicao_data();
    void disposicao();
    void janelas();
    void nomesAcessiveis();
    void janelasSaoMolduras();
    void eventosDeUmLancamento_data();
    void eventosDeUmLancamento();
    void textosCabem();
    void caixasEsperamPelaFace_data();
    void caixasEsperamPelaFace();
};

void TestJanelas::lancamentos_data() {
    QTest::addColumn<std::vector<int>>("faces");  // three a throw, die 1 first
    QTest::addColumn<QString>("soma");
    QTest::addColumn<QString>("pont");
    QTest::addColumn<QString>("pont2");
    QTest::addColumn<QString>("vencedor");
    QTest::addColumn<QString>("ganhar");

    // clang-format off
    QTest::newRow("nobody scores at 0-0") << std::vector{1, 2, 3} << "6" << "" << "" << " " << "Empatados";
    QTest::newRow("a 10 scores for A") << std::vector{3, 3, 4} << "10" << "1" << "" << Isolado("Ana") << Isolado("Ana");
    QTest::newRow("a 9 scores for B") << std::vector{3, 3, 3} << "9" << "" << "1" << Isolado("Rui") << Isolado("Rui");
    QTest::newRow("B equals again") << std::vector{3, 3, 4, 2, 3, 4} << "9" << "1" << "1" << Isolado("Rui") << "Empatados";
    QTest::newRow("nobody after A scored") << std::vector{4, 4, 2, 6, 6, 6} << "18" << "1" << "" << " " << Isolado("Ana");
    QTest::newRow("A leads 2-1") << std::vector{6, 3, 1, 3, 3, 3, 5, 4, 1} << "10" << "2" << "1" << Isolado("Ana") << Isolado("Ana");
    QTest::newRow("ones and sixes") << std::vector{1, 6, 1} << "8" << "" << "" << " " << "Empatados";
    // clang-format on
}

void TestJanelas::lancamentos() {
    QFETCH(std::vector<int>, faces);
    gerador.faces = faces;
    QVERIFY(NovoJogo());
    for (CaixaDeImagem* p : {ControloDe<CaixaDeImagem>(Jogo(), "Picture1"),
                             ControloDe<CaixaDeImagem>(Jogo(), "Picture2"),
                             ControloDe<CaixaDeImagem>(Jogo(), "Picture3")}) {
        QVERIFY(p->pixmap().isNull());
    }

    const std::size_t lancamentos = faces.size() / 3;
    for (std::size_t i = 0; i < lancamentos; ++i)
        QVERIFY(Clicar(ControloDe<QPushButton>(Jogo(), "CmdGerar1")));

    QTEST(ControloDe<QLineEdit>(Jogo(), "txtSoma")->text(), "soma");
    QTEST(ControloDe<QLineEdit>(Jogo(), "TxtPont")->text(), "pont");
    QTEST(ControloDe<QLineEdit>(Jogo(), "TxtPont2")->text(), "pont2");
    QTEST(ControloDe<QLineEdit>(Jogo(), "TxtVencedor")->text(), "vencedor");
    QTEST(ControloDe<QLineEdit>(Jogo(), "TxtGanhar")->text(), "ganhar");
    QCOMPARE(APartida().Jogadas, Contagem(static_cast<std::int64_t>(lancamentos)));

    // Each die shows the element of Image2 for its face, inside its border.
    const std::array<CaixaDeImagem*, 3> dados{ControloDe<CaixaDeImagem>(Jogo(), "Picture1"),
                                              ControloDe<CaixaDeImagem>(Jogo(), "Picture2"),
                                              ControloDe<CaixaDeImagem>(Jogo(), "Picture3")};
    for (std::size_t d = 0; d < 3; ++d) {
        const int face = faces[faces.size() - 3 + d];
        const QLabel* origem = ElementoDe(Jogo(), "Image2", face - 1);
        QCOMPARE(dados[d]->pixmap().cacheKey(), origem->pixmap().cacheKey());
        QCOMPARE(dados[d]->contentsRect().size(), QSize(65, 67));
        QCOMPARE(dados[d]->size(), QSize(65, 67) + QSize(2, 2) * dados[d]->frameWidth());
        QCOMPARE(dados[d]->accessibleName(), QString("Dado %1: %2").arg(d + 1).arg(face));
    }
}

// The pictures are decoded only when first needed; each must still be the
// right one when it is: the backgrounds when painted, the decoration when its
// window shows, and every die face on its first copy.
void TestJanelas::imagensNoPrimeiroUso() {
    const QImage fundo(QString::fromLatin1(velkaro::recursos::FundoInicio));
    const QImage tela = Inicio().grab().toImage();
    for (const QPoint p : {QPoint(1, 1), QPoint(440, 60), QPoint(100, 300)}) {
        QCOMPARE(tela.pixelColor(p).rgb(), fundo.pixelColor(p).rgb());
    }

    // The decoration, painted while its window is hidden, and shown.
    const QImage decoracao(QString::fromLatin1(velkaro::recursos::Decoracao));
    const auto decoracaoMostrada = [&] {
        return ControloDe<QLabel>(Jogo(), "Image1")
            ->pixmap()
            .toImage()
            .convertToFormat(decoracao.format());
    };
    (void)Jogo().grab();
    QCOMPARE(decoracaoMostrada(), decoracao);
    Acabar();
    Comecar();
    QVERIFY(NovoJogo());
    QCOMPARE(decoracaoMostrada(), decoracao);

    // Every face, once each, on the first copy out of its element.
    gerador.faces = {1, 2, 3, 4, 5, 6};
    gerador.proxima = 0;
    const std::array<CaixaDeImagem*, 3> dados{ControloDe<CaixaDeImagem>(Jogo(), "Picture1"),
                                              ControloDe<CaixaDeImagem>(Jogo(), "Picture2"),
                                              ControloDe<CaixaDeImagem>(Jogo(), "Picture3")};
    for (int lancamento = 0; lancamento < 2; ++lancamento) {
        QVERIFY(Clicar(ControloDe<QPushButton>(Jogo(), "CmdGerar1")));
        for (std::size_t d = 0; d < dados.size(); ++d) {
            const std::size_t face = static_cast<std::size_t>(lancamento) * 3 + d + 1;
            const QImage esperada(QString::fromLatin1(velkaro::recursos::FacesDoDado[face - 1]));
            QCOMPARE(dados[d]->pixmap().toImage().convertToFormat(esperada.format()), esperada);
            QCOMPARE(dados[d]->pixmap().cacheKey(),
                     ElementoDe(Jogo(), "Image2", static_cast<int>(face) - 1)->pixmap().cacheKey());
        }
    }
}

void TestJanelas::jogadorBPassaDe32767() {
    gerador.faces = {3, 3, 4};
    QVERIFY(NovoJogo());
    QVERIFY(Clicar(ControloDe<QPushButton>(Jogo(), "CmdGerar1")));  // Ana 1, Rui 0
    APartida().VitoriasB = 32767;

    gerador.faces = {2, 3, 4};
    gerador.proxima = 0;
    QVERIFY(Clicar(ControloDe<QPushButton>(Jogo(), "CmdGerar1")));

    // The point counts like any other, and nothing is told.
    QCOMPARE(ControloDe<QLineEdit>(Jogo(), "txtSoma")->text(), QString("9"));
    QCOMPARE(ControloDe<QLineEdit>(Jogo(), "TxtPont2")->text(), QString("32768"));
    QCOMPARE(ControloDe<QLineEdit>(Jogo(), "TxtVencedor")->text(), Isolado("Rui"));
    QCOMPARE(ControloDe<QLineEdit>(Jogo(), "TxtGanhar")->text(), Isolado("Rui"));
    QCOMPARE(Contar(PedidoDeDialogo::Tipo::Mensagem), std::size_t{0});
    QCOMPARE(Guiao::SemResposta(), std::size_t{0});
    QCOMPARE(APartida().Jogadas, Contagem(2));
    QCOMPARE(APartida().VitoriasB, std::int64_t{32768});

    QVERIFY(Clicar(ControloDe<QPushButton>(Jogo(), "CmdTer")));
    QCOMPARE(ControloDe<QLineEdit>(Form1(), "Text3")->text(), QString("32768"));
}

void TestJanelas::estatisticas() {
    gerador.faces = {3, 3, 4, 3, 3, 3, 1, 1, 1};  // 10, 9, 3
    QVERIFY(NovoJogo("  Ana  ", ""));
    for (int i = 0; i < 3; ++i) QVERIFY(Clicar(ControloDe<QPushButton>(Jogo(), "CmdGerar1")));
    QVERIFY(!Existe(NomeDeJanela::Form1));
    QVERIFY(Clicar(ControloDe<QPushButton>(Jogo(), "CmdTer")));

    QCOMPARE(ControloDe<QLineEdit>(Form1(), "Text1")->text(), QString("3"));
    QCOMPARE(ControloDe<QLineEdit>(Form1(), "Text2")->text(), QString("1"));
    QCOMPARE(ControloDe<QLineEdit>(Form1(), "Text3")->text(), QString("1"));
    QCOMPARE(ControloDe<QLineEdit>(Form1(), "Text4")->text(), QString("33.33"));
    QCOMPARE(ControloDe<QLineEdit>(Form1(), "Text5")->text(), QString("33.33"));
    QCOMPARE(ControloDe<QLabel>(Form1(), "Lblja")->text(), "(" + Isolado("  Ana  ") + ")");
    QCOMPARE(ControloDe<QLabel>(Form1(), "Lbljb")->text(), QString("()"));
    // The game window's result boxes are cleared; dice and names stay.
    QCOMPARE(TextosDe(Jogo(), {"TxtPont", "TxtPont2", "txtSoma", "TxtVencedor", "TxtGanhar"}),
             QStringList(5, QString()));
    QVERIFY(!ControloDe<CaixaDeImagem>(Jogo(), "Picture1")->pixmap().isNull());
    QCOMPARE(ControloDe<QLabel>(Jogo(), "LblJog1")->text(), "JOGADOR A:  " + Isolado("  Ana  "));
    QCOMPARE(ControloDe<QLabel>(Jogo(), "LblJog2")->text(), QString("JOGADOR B:  "));

    // A throw with the statistics open changes them only at the next TERMINAR.
    gerador.faces = {3, 3, 4};
    gerador.proxima = 0;
    QVERIFY(Clicar(ControloDe<QPushButton>(Jogo(), "CmdGerar1")));
    QCOMPARE(ControloDe<QLineEdit>(Form1(), "Text1")->text(), QString("3"));
    QVERIFY(Clicar(ControloDe<QPushButton>(Jogo(), "CmdTer")));
    QCOMPARE(ControloDe<QLineEdit>(Form1(), "Text1")->text(), QString("4"));
    QCOMPARE(ControloDe<QLineEdit>(Form1(), "Text4")->text(), QString("50"));
    QCOMPARE(ControloDe<QLineEdit>(Form1(), "Text5")->text(), QString("25"));
}

// The load step runs at the first use of the window and fills the boxes from
// the record as it stands: the counts, FreqA unset, FreqB 0.
void TestJanelas::cargaDasEstatisticas() {
    QVERIFY(NovoJogo());
    QVERIFY(
        Clicar(ControloDe<QPushButton>(Jogo(), "CmdTer")));  // no plays: the window is not created
    QVERIFY(!Existe(NomeDeJanela::Form1));

    APartida().Jogadas = 7;
    APartida().VitoriasA = 2;
    APartida().VitoriasB = 1;
    JanelaForm1& f = Form1();
    QVERIFY(!f.isVisible());
    QCOMPARE(ControloDe<QLineEdit>(f, "Text1")->text(), QString("7"));
    QCOMPARE(ControloDe<QLineEdit>(f, "Text2")->text(), QString("2"));
    QCOMPARE(ControloDe<QLineEdit>(f, "Text3")->text(), QString("1"));
    QCOMPARE(ControloDe<QLineEdit>(f, "Text4")->text(), QString());
    QCOMPARE(ControloDe<QLineEdit>(f, "Text5")->text(), QString("0"));
    QCOMPARE(ControloDe<QLabel>(f, "Lblja")->text(), QString());

    // Created and loaded once: later uses change nothing by themselves.
    ControloDe<QLineEdit>(f, "Text1")->setText("x");
    QCOMPARE(ControloDe<QLineEdit>(Form1(), "Text1")->text(), QString("x"));
}

void TestJanelas::menuDasEstatisticas() {
    gerador.faces = {3, 3, 4, 2, 2, 2};  // 10, 6
    QVERIFY(NovoJogo());
    QVERIFY(Clicar(ControloDe<QPushButton>(Jogo(), "CmdGerar1")));
    QVERIFY(Clicar(ControloDe<QPushButton>(Jogo(), "CmdGerar1")));
    QVERIFY(Clicar(ControloDe<QPushButton>(Jogo(), "CmdTer")));
    QVERIFY(Clicar(ControloDe<QPushButton>(Form1(), "Command1")));

    QCOMPARE(Visiveis(), QString("Inicio"));
    QCOMPARE(TextosDe(Form1(), {"Text1", "Text2", "Text3", "Text4", "Text5"}),
             QStringList(5, QString()));
    const Partida& p = APartida();
    QCOMPARE(p.Jogadas, Contagem(0));
    QCOMPARE(p.VitoriasA, Contagem(0));
    QCOMPARE(p.VitoriasB, std::int64_t{0});
    QCOMPARE(p.NomeA, std::string("Ana"));
    QCOMPARE(p.NomeB, std::string("Rui"));
    QCOMPARE(p.FreqA, std::optional<double>(50.0));
    QCOMPARE(p.FreqB, 0.0);
    QCOMPARE(ControloDe<QLabel>(Form1(), "Lblja")->text(), "(" + Isolado("Ana") + ")");
    QCOMPARE(LegendaJogar(), QString("JOGAR"));
}

void TestJanelas::separadorDecimal_data() {
    QTest::addColumn<QLocale>("regiao");
    QTest::addColumn<QString>("freq");
    QTest::newRow("C") << QLocale::c() << "33.33";
    QTest::newRow("pt_PT") << QLocale(QLocale::Portuguese, QLocale::Portugal) << "33,33";
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << "33.33";
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << "33,33";
}

void TestJanelas::separadorDecimal() {
    QFETCH(QLocale, regiao);
    QFETCH(QString, freq);
    QLocale::setDefault(regiao);
    // Counts are never grouped or separated.
    QCOMPARE(UmPontoEmTres(), QStringList({"3", freq, "0"}));
}

void TestJanelas::nomesHostis_data() {
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("visto");  // what the windows show of it, before isolation
    // A name that shows as it is typed.
    const auto igual = [](const char* linha, const QString& nome) {
        QTest::newRow(linha) << nome << nome;
    };
    // "%1" becomes the path of a real picture file.
    igual("bold markup", "<b>x</b>");
    igual("img to a file", "<img src=\"%1\">");
    igual("img, rich text forced", "<qt><img src=%1></qt>");
    igual("entity", "&amp; &lt;");
    igual("access key", "&Ana");
    igual("empty", "");
    igual("blanks", "   ");
    igual("accents", "Zé Çà Ñuño ã õ");
    igual("emoji", "🎲😀👍🏽 👨‍👩‍👧");
    igual("right to left", "שלום عليكم");
    igual("direction override", "\u202Eevil\u202C");
    QTest::newRow("line breaks") << "Ana\nRui\tEva" << "Ana Rui Eva";
    QTest::newRow("line and paragraph separators") << "Ana\u2028Rui\u2029Eva" << "Ana Rui Eva";
    igual("100000 letters", QString(100000, u'x'));
    igual("100000 with blanks", QString("ab ").repeated(33334));
}

void TestJanelas::nomesHostis() {
    QFETCH(QString, nome);
    QFETCH(QString, visto);
    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    const QString imagem = pasta.filePath("isca.png");
    QImage(4, 4, QImage::Format_RGB32).save(imagem);
    nome = nome.contains("%1") ? nome.arg(imagem) : nome;
    visto = visto.contains("%1") ? visto.arg(imagem) : visto;
    VigiaDeAbertura vigia(imagem);
    QVERIFY(vigia.valido());

    gerador.faces = {3, 3, 4};
    QVERIFY(NovoJogo(nome, "Rui"));
    QVERIFY(Clicar(ControloDe<QPushButton>(Jogo(), "CmdGerar1")));
    PintarTudo();
    QVERIFY2(!vigia.foiAberto(), "showing a name opened a file");
    // Shown as plain text, whole or shortened; whole for a screen reader,
    // and without the isolates.
    QCOMPARE(NomeAcessivel(ControloDe<QLabel>(Jogo(), "LblJog1")), "JOGADOR A:  " + visto);
    QCOMPARE(ControloDe<QLabel>(Jogo(), "LblJog2")->text(), "JOGADOR B:  " + Isolado("Rui"));
    QVERIFY(MostraNome(ControloDe<QLineEdit>(Jogo(), "TxtVencedor"), visto));
    QVERIFY(MostraNome(ControloDe<QLineEdit>(Jogo(), "TxtGanhar"), visto));
    QCOMPARE(ControloDe<QLineEdit>(Jogo(), "TxtPont")->text(), QString("1"));
    QCOMPARE(ControloDe<QLineEdit>(Jogo(), "txtSoma")->text(), QString("10"));
    QCOMPARE(Q(APartida().NomeA), nome);

    QVERIFY(Clicar(ControloDe<QPushButton>(Jogo(), "CmdTer")));
    PintarTudo();
    QVERIFY2(!vigia.foiAberto(), "showing a name opened a file");
    QCOMPARE(NomeAcessivel(ControloDe<QLabel>(Form1(), "Lblja")), "(" + visto + ")");
    QCOMPARE(ControloDe<QLabel>(Form1(), "Lbljb")->text(), "(" + Isolado("Rui") + ")");
    // A tooltip guesses at markup: the whole name in it must stay text.
    for (QLabel* r :
         {ControloDe<QLabel>(Jogo(), "LblJog1"), ControloDe<QLabel>(Form1(), "Lblja")}) {
        QToolTip::showText(r->mapToGlobal(QPoint()), r->toolTip(), r);
        PintarTudo();
        QToolTip::hideText();
    }
    QVERIFY2(!vigia.foiAberto(), "a tooltip with a name opened a file");
    QCOMPARE(ControloDe<QLineEdit>(Form1(), "Text1")->text(), QString("1"));
    QCOMPARE(ControloDe<QLineEdit>(Form1(), "Text4")->text(), QString("100"));

    for (QWidget* w : QApplication::topLevelWidgets()) {
        for (QLabel* r : w->findChildren<QLabel*>()) {
            if (!r->isWindow()) QCOMPARE(r->textFormat(), Qt::PlainText);  // tooltips are windows
        }
    }
}

// The check above can fail: a label left to guess its format opens the file.
void TestJanelas::detetorDeAberturas() {
    QTemporaryDir pasta;
    const QString imagem = pasta.filePath("isca.png");
    QImage(4, 4, QImage::Format_RGB32).save(imagem);
    VigiaDeAbertura vigia(imagem);
    QVERIFY(vigia.valido());
    QLabel ingenuo(QString("<img src=\"%1\">").arg(imagem));
    ingenuo.show();
    (void)ingenuo.grab();
    QVERIFY(vigia.foiAberto());
}

void TestJanelas::dialogosReais_data() {
    QTest::addColumn<QString>("nomeA");
    QTest::addColumn<bool>("cancelarB");
    QTest::newRow("typed, then cancelled") << "Ana Sa" << true;
    QTest::newRow("100000 characters") << QString(100000, u'y') << false;
}

// The real QInputDialog: title, prompt, parent, typed text and Cancel.
void TestJanelas::dialogosReais() {
    QFETCH(QString, nomeA);
    QFETCH(bool, cancelarB);
    Guiao::DefinirModo(Guiao::Modo::Real);

    QStringList vistos;
    int n = 0;
    ComDialogos(
        [&](QWidget* d) {
            auto* dialogo = qobject_cast<QInputDialog*>(d);
            QVERIFY(dialogo);
            vistos << dialogo->windowTitle() + "|" + dialogo->labelText() + "|" +
                          (dialogo->parentWidget() == &Inicio() ? "Inicio" : "?");
            if (n++ == 0) {
                if (nomeA.size() < 100) {
                    QTest::keyClicks(dialogo->findChild<QLineEdit*>(), nomeA);
                } else {
                    dialogo->setTextValue(nomeA);
                }
                dialogo->accept();
            } else if (cancelarB) {
                auto* caixa = dialogo->findChild<QDialogButtonBox*>();
                QCOMPARE(caixa->button(QDialogButtonBox::Cancel)->text(), QString("Cancelar"));
                dialogo->reject();
            } else {
                dialogo->setTextValue("Rui");
                dialogo->accept();
            }
        },
        [] { QVERIFY(Clicar(ControloDe<QPushButton>(Inicio(), "CmdJogar"))); });

    QCOMPARE(vistos, QStringList({"VELKARO|Nome do Jogador A:|Inicio",
                                  "VELKARO|Nome do Jogador B:|Inicio"}));
    QCOMPARE(Q(APartida().NomeA), nomeA);
    QCOMPARE(NomeAcessivel(ControloDe<QLabel>(Jogo(), "LblJog1")), "JOGADOR A:  " + nomeA);
    QCOMPARE(ControloDe<QLabel>(Jogo(), "LblJog2")->text(),
             cancelarB ? QString("JOGADOR B:  ") : "JOGADOR B:  " + Isolado("Rui"));
    QCOMPARE(Visiveis(), QString("Jogo"));
}

// The real QMessageBox: one OK button, the program's name as title, parented
// to the visible window, plain text.
void TestJanelas::mensagemReal() {
    QVERIFY(NovoJogo());
    Guiao::DefinirModo(Guiao::Modo::Real);
    QString visto;
    ComDialogos(
        [&](QWidget* d) {
            auto* caixa = qobject_cast<QMessageBox*>(d);
            QVERIFY(caixa);
            QCOMPARE(caixa->windowTitle(), QString("VELKARO"));
            QCOMPARE(caixa->text(), QString("Não houve nenhuma jogada."));
            QCOMPARE(caixa->textFormat(), Qt::PlainText);
            QCOMPARE(caixa->buttons().size(), 1);
            QCOMPARE(caixa->standardButton(caixa->buttons().first()), QMessageBox::Ok);
            QCOMPARE(caixa->parentWidget(), static_cast<QWidget*>(&Jogo()));
            visto = caixa->text();
            QTest::mouseClick(caixa->buttons().first(), Qt::LeftButton);
        },
        [] { QVERIFY(Clicar(ControloDe<QPushButton>(Jogo(), "CmdTer"))); });
    QCOMPARE(visto, QString("Não houve nenhuma jogada."));
    QCOMPARE(Visiveis(), QString("Inicio"));
}

void TestJanelas::paisDosDialogos_data() {
    QTest::addColumn<QString>("antes");    // steps before the one that opens dialogs
    QTest::addColumn<bool>("semJogadas");  // the record holds no plays before that step
    QTest::addColumn<QString>("passo");
    QTest::addColumn<QString>("visiveis");  // when the step is clicked
    QTest::addColumn<QString>("pai");
    // clang-format off
    QTest::newRow("name prompts") << "" << false << "jogar" << "Inicio" << "Inicio";
    QTest::newRow("no plays") << "jogar" << false << "terminar" << "Jogo" << "Jogo";
    // The statistics window was shown last, but the click is the game window's.
    QTest::newRow("statistics shown") << "jogar lancar terminar" << true << "terminar"
                                      << "Jogo+Form1" << "Jogo";
    // clang-format on
}

// A dialog belongs to the window whose button opened it.
void TestJanelas::paisDosDialogos() {
    QFETCH(QString, antes);
    QFETCH(bool, semJogadas);
    QFETCH(QString, passo);
    Guiao::Responder(QString("Ana"));
    Guiao::Responder(QString("Rui"));
    QVERIFY(Percorrer(antes));
    if (semJogadas) APartida().ZerarContagens();
    QTEST(Visiveis(), "visiveis");

    const std::size_t ja = Guiao::Pedidos().size();
    QVERIFY(Percorrer(passo));
    const auto& pedidos = Guiao::Pedidos();
    QVERIFY(pedidos.size() > ja);
    QFETCH(QString, pai);
    for (std::size_t i = ja; i < pedidos.size(); ++i) {
        QCOMPARE(pedidos[i].pai, static_cast<const QWidget*>(&JanelaPorNome(pai)));
    }
}

// A name longer than its box shows its first letters, not its last.
void TestJanelas::textoLongoMostraOInicio() {
    const QString nome = "Começo" + QString(300, u'x') + "Fim";
    gerador.faces = {3, 3, 4};
    QVERIFY(NovoJogo(nome, "Rui"));
    QVERIFY(Clicar(ControloDe<QPushButton>(Jogo(), "CmdGerar1")));
    for (QLineEdit* caixa : {ControloDe<QLineEdit>(Jogo(), "TxtVencedor"),
                             ControloDe<QLineEdit>(Jogo(), "TxtGanhar")}) {
        QVERIFY(MostraNome(caixa, nome));
        QVERIFY(caixa->text().contains("Começo") && !caixa->text().contains("Fim"));
        QCOMPARE(caixa->cursorPosition(), 0);
        // The cursor, and so the view, at the left edge.
        QVERIFY(caixa->inputMethodQuery(Qt::ImCursorRectangle).toRect().left() <
                caixa->width() / 2);
    }
}

void TestJanelas::disposicao_data() {
    QTest::addColumn<QString>("janela");
    QTest::addColumn<QString>("controlo");
    QTest::addColumn<QRect>("lugar");
    QTest::addColumn<QString>("familia");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("negrito");

    // clang-format off
    QTest::newRow("LblJogo") << "Inicio" << "LblJogo" << QRect(8, 0, 441, 41) << "Averia Serif GWF" << 29 << false;
    QTest::newRow("CmdJogar") << "Inicio" << "CmdJogar" << QRect(144, 104, 169, 41) << "Liberation Sans" << 11 << true;
    QTest::newRow("CmdSair") << "Inicio" << "CmdSair" << QRect(144, 200, 169, 41) << "Liberation Sans" << 11 << true;
    QTest::newRow("credits") << "Inicio" << "Label3" << QRect(8, 344, 249, 17) << "Liberation Sans" << 10 << false;
    QTest::newRow("LblJog1") << "Jogo" << "LblJog1" << QRect(8, 120, 209, 25) << "Liberation Sans" << 13 << true;
    QTest::newRow("TxtPont") << "Jogo" << "TxtPont" << QRect(8, 144, 209, 49) << "Dancing Script" << 32 << true;
    QTest::newRow("LblSoma") << "Jogo" << "LblSoma" << QRect(336, 8, 137, 33) << "Liberation Sans" << 16 << true;
    QTest::newRow("txtSoma") << "Jogo" << "txtSoma" << QRect(336, 40, 137, 41) << "Liberation Sans" << 18 << false;
    QTest::newRow("TxtGanhar") << "Jogo" << "TxtGanhar" << QRect(336, 200, 289, 41) << "Liberation Sans" << 18 << false;
    QTest::newRow("CmdTer") << "Jogo" << "CmdTer" << QRect(240, 392, 81, 73) << "Liberation Sans" << 11 << true;
    QTest::newRow("Picture3") << "Jogo" << "Picture3" << QRect(152, 8, 65, 73) << "" << 0 << false;
    QTest::newRow("Image1") << "Jogo" << "Image1" << QRect(352, 208, 257, 269) << "" << 0 << false;
    QTest::newRow("Label2 of the rules") << "Ins" << "Label2" << QRect(24, 56, 705, 33) << "Liberation Sans" << 16 << false;
    QTest::newRow("Label8 of the rules") << "Ins" << "Label8" << QRect(24, 200, 625, 41) << "Liberation Sans" << 16 << true;
    QTest::newRow("Ins MENU") << "Ins" << "CmdMenu" << QRect(504, 392, 153, 41) << "Liberation Sans" << 11 << true;
    QTest::newRow("Text1") << "Form1" << "Text1" << QRect(200, 16, 97, 25) << "Liberation Sans" << 11 << true;
    QTest::newRow("Lblnvit") << "Form1" << "Lblnvit" << QRect(200, 80, 89, 17) << "Liberation Sans" << 13 << true;
    QTest::newRow("Form1 Label3") << "Form1" << "Label3" << QRect(24, 120, 65, 17) << "Liberation Sans" << 10 << false;
    // clang-format on
}

void TestJanelas::disposicao() {
    QFETCH(QString, janela);
    QFETCH(QString, controlo);
    QFETCH(QRect, lugar);
    QFETCH(QString, familia);
    QFETCH(int, pixels);
    QFETCH(bool, negrito);

    QWidget* j = &JanelaPorNome(janela);
    auto* w = j->findChild<QWidget*>(controlo);
    QVERIFY(w);
    QCOMPARE(w->geometry(), lugar);
    if (familia.isEmpty()) return;
    const QFontInfo real(w->font());
    QVERIFY2(real.family().contains(familia), qPrintable(real.family()));
    QCOMPARE(real.pixelSize(), pixels);
    QCOMPARE(real.bold(), negrito);
}

void TestJanelas::janelas() {
    struct Esperado {
        QWidget* janela;
        QString legenda;
        QRect cliente;
    };
    const QList<Esperado> tabela = {
        {&Inicio(), "VELKARO", QRect(263, 158, 450, 359)},
        {&Jogo(), "VELKARO", QRect(173, 107, 637, 494)},
        {&Ins(), "REGRAS do JOGO e INSTRUÇÕES", QRect(263, 171, 680, 458)},
        {&Form1(), "ESTATÍSTICAS (VELKARO)", QRect()},
    };
    for (const auto& e : tabela) {
        QCOMPARE(e.janela->windowTitle(), e.legenda);
        if (e.cliente.isValid()) {
            QCOMPARE(e.janela->geometry(), e.cliente);
        } else {
            QCOMPARE(e.janela->size(), QSize(473, 350));
        }
    }

    // Backgrounds at their own size in the top-left corner, also when the
    // window grows; the rest shows the back colour.
    Mostrar(Jogo());
    Jogo().resize(900, 700);
    const QImage tela = Jogo().grab().toImage();
    const QImage foto(QString::fromLatin1(velkaro::recursos::FundoJogo));
    QCOMPARE(foto.size(), QSize(283, 353));
    QCOMPARE(tela.pixelColor(1, 1).rgb(), foto.pixelColor(1, 1).rgb());
    QCOMPARE(tela.pixelColor(880, 680), Cor(TextoDeMenu));
    QCOMPARE(tela.pixelColor(300, 680), Cor(TextoDeMenu));
}

// Before and after a match, with blank names too, every control has a name a
// screen reader can say; a label with a caption is announced by it.
void TestJanelas::nomesAcessiveis() {
    auto todosTemNome = [] {
        for (QWidget* janela : QApplication::topLevelWidgets()) {
            for (QWidget* w : janela->findChildren<QWidget*>()) {
                if (!w->isVisibleTo(janela)) continue;
                QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
                if (!a || a->text(QAccessible::Name).trimmed().isEmpty()) {
                    qWarning("no accessible name: %s/%s", qPrintable(janela->windowTitle()),
                             qPrintable(w->objectName()));
                    return false;
                }
            }
        }
        return true;
    };
    (void)Ins();
    (void)Form1();
    QVERIFY(todosTemNome());

    gerador.faces = {5, 1, 4};
    QVERIFY(NovoJogo("Ana", " "));
    QVERIFY(Clicar(ControloDe<QPushButton>(Jogo(), "CmdGerar1")));
    QVERIFY(Clicar(ControloDe<QPushButton>(Jogo(), "CmdTer")));
    QVERIFY(todosTemNome());
    const auto nome = [](QWidget* w) {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
    };
    QCOMPARE(nome(ControloDe<QLabel>(Jogo(), "LblJog1")), QString("JOGADOR A:  Ana"));
    QCOMPARE(nome(ControloDe<QLabel>(Form1(), "Lblja")), QString("(Ana)"));
    QCOMPARE(nome(ControloDe<QLineEdit>(Jogo(), "TxtPont")), QString("Pontuação do jogador A"));
    QCOMPARE(nome(ControloDe<QPushButton>(Jogo(), "CmdGerar1")), QString("LANÇAR"));
    QCOMPARE(ControloDe<CaixaDeImagem>(Jogo(), "Picture1")->accessibleName(), QString("Dado 1: 5"));
    QCOMPARE(ControloDe<CaixaDeImagem>(Jogo(), "Picture3")->accessibleName(), QString("Dado 3: 4"));
}

// Every window is a frame to assistive technologies and no two share a name;
// the captions stay as laid out, and controls and dialogs keep their roles.
void TestJanelas::janelasSaoMolduras() {
    struct Esperado {
        QWidget* janela;
        QString legenda;
        QString nome;
        QPushButton* botao;
    };
    const QList<Esperado> tabela = {
        {&Inicio(), "VELKARO", "VELKARO — menu principal",
         ControloDe<QPushButton>(Inicio(), "CmdJogar")},
        {&Jogo(), "VELKARO", "VELKARO — jogo", ControloDe<QPushButton>(Jogo(), "CmdGerar1")},
        {&Ins(), "REGRAS do JOGO e INSTRUÇÕES", "REGRAS do JOGO e INSTRUÇÕES",
         ControloDe<QPushButton>(Ins(), "CmdMenu")},
        {&Form1(), "ESTATÍSTICAS (VELKARO)", "ESTATÍSTICAS (VELKARO)",
         ControloDe<QPushButton>(Form1(), "Command1")},
    };
    QSet<QString> nomes;
    for (const auto& e : tabela) {
        QAccessibleInterface* janela = QAccessible::queryAccessibleInterface(e.janela);
        QCOMPARE(janela->role(), QAccessible::Window);
        QCOMPARE(janela->text(QAccessible::Name), e.nome);
        QCOMPARE(e.janela->windowTitle(), e.legenda);
        QAccessibleInterface* botao = QAccessible::queryAccessibleInterface(e.botao);
        QCOMPARE(botao->role(), QAccessible::PushButton);
        QVERIFY(janela->indexOfChild(botao) >= 0);
        nomes.insert(janela->text(QAccessible::Name));
    }
    QCOMPARE(nomes.size(), tabela.size());

    QInputDialog pergunta(&Inicio());
    QMessageBox mensagem(QMessageBox::NoIcon, "VELKARO", "texto", QMessageBox::Ok, &Jogo());
    QCOMPARE(QAccessible::queryAccessibleInterface(&pergunta)->role(), QAccessible::Dialog);
    QCOMPARE(QAccessible::queryAccessibleInterface(&mensagem)->role(), QAccessible::AlertMessage);
}

void TestJanelas::eventosDeUmLancamento_data() {
    QTest::addColumn<QString>("nomeA");
    QTest::addColumn<QList<int>>("faces");  // in turn, over and over
    QTest::addColumn<int>("antes");         // throws before the one heard
    QTest::addColumn<QStringList>("ouvidos");  // of the controls
    QTest::addColumn<QString>("anuncio");
    const auto evento = [](const QString& tipo, const QString& objeto, const QString& valor) {
        return QString("%1 %2 \"%3\"").arg(tipo, objeto, valor);
    };
    const auto dados = [&](int a, int b, int c) {
        return QStringList{evento("nome", "Picture1", QString("Dado 1: %1").arg(a)),
                           evento("nome", "Picture2", QString("Dado 2: %1").arg(b)),
                           evento("nome", "Picture3", QString("Dado 3: %1").arg(c))};
    };

    // Said without the isolates the screen shows them in.
    const QString ana = "Ana";
    QTest::newRow("A scores") << "Ana" << QList<int>{5, 1, 4} << 0
                              << dados(5, 1, 4) + QStringList{"texto txtSoma", "texto TxtPont",
                                                              "texto TxtVencedor",
                                                              "texto TxtGanhar"}
                              << "Dado 1: 5, Dado 2: 1, Dado 3: 4. Total: 10. Vencedor: " + ana +
                                     ". A ganhar: " + ana + ".";

    // Only what changed is told; the announcement has all of it.
    QTest::newRow("B draws level, two dice repeat")
        << "Ana" << QList<int>{3, 3, 4, 3, 3, 3} << 1
        << QStringList{evento("nome", "Picture3", "Dado 3: 3"), "texto txtSoma", "texto TxtPont2",
                       "texto TxtVencedor", "texto TxtGanhar"}
        << "Dado 1: 3, Dado 2: 3, Dado 3: 3. Total: 9. Vencedor: Rui. A ganhar: Empatados.";

    const QString nada =
        "Dado 1: 1, Dado 2: 1, Dado 3: 1. Total: 3. Vencedor: nenhum. A ganhar: Empatados.";
    QTest::newRow("nobody scores")
        << "Ana" << QList<int>{1, 1, 1} << 0
        << dados(1, 1, 1) + QStringList{"texto txtSoma", "texto TxtVencedor", "texto TxtGanhar"}
        << nada;
    // Nothing changed, and the screen reader still says the throw.
    QTest::newRow("the same throw again")
        << "Ana" << QList<int>{1, 1, 1} << 1 << QStringList() << nada;

    QTest::newRow("blank name")
        << " " << QList<int>{5, 1, 4} << 0
        << dados(5, 1, 4) +
               QStringList{"texto txtSoma", "texto TxtPont", "texto TxtVencedor", "texto TxtGanhar"}
        << "Dado 1: 5, Dado 2: 1, Dado 3: 4. Total: 10. Vencedor: jogador A. "
           "A ganhar: jogador A.";
}

// What assistive technologies are told of one throw, in the order the window
// is read, and then, once, the announcement a screen reader speaks, whether
// Qt sends it as an announcement or through a notification; nothing of it is
// left to be read, or seen, once "TERMINAR" clears the results.
void TestJanelas::eventosDeUmLancamento() {
    QFETCH(QString, nomeA);
    QFETCH(QList<int>, faces);
    QFETCH(int, antes);
    gerador.faces.assign(faces.begin(), faces.end());
    QVERIFY(NovoJogo(nomeA, "Rui"));
    for (int i = 0; i < antes; ++i) QVERIFY(Clicar(ControloDe<QPushButton>(Jogo(), "CmdGerar1")));
    // The player is on LANÇAR already: no focus change among the events.
    ControloDe<QPushButton>(Jogo(), "CmdGerar1")->setFocus();

#ifndef VELKARO_PLATAFORMA_PRIVADA
    SEM_PLATAFORMA_PRIVADA();
#else
    QStringList ouvidos;
    QStringList anuncios;
    {
        const Ouvinte ouvinte;
        QVERIFY(Clicar(ControloDe<QPushButton>(Jogo(), "CmdGerar1")));
        // The announcement's own events (Qt 6.8 sends one, before it the
        // notification box's) come after every control's.
        bool anunciando = false;
        for (const QString& e : Ouvinte::Eventos()) {
            const bool doAnuncio = e.startsWith("anuncio ") || e.contains(" Notificacao ");
            QVERIFY2(doAnuncio || !anunciando, qPrintable(Ouvinte::Eventos().join('|')));
            anunciando = anunciando || doAnuncio;
            if (!doAnuncio) ouvidos << e;
        }
        anuncios = Ouvinte::Anuncios();
    }
    QTEST(ouvidos, "ouvidos");
    QFETCH(QString, anuncio);
    QCOMPARE(anuncios, QStringList{anuncio});

    const auto notificacoes = [] {
        QList<QWidget*> n;
        for (QWidget* w : Jogo().findChildren<QWidget*>()) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            if (a && a->role() == QAccessible::Notification) n << w;
        }
        return n;
    };
    for (QWidget* w : notificacoes()) QVERIFY(w->size().isEmpty());  // nothing to see
    QVERIFY(Clicar(ControloDe<QPushButton>(Jogo(), "CmdTer")));
    for (QWidget* w : notificacoes()) QVERIFY(!w->isVisible());
#endif
}

// Every fixed text fits, wrapped at word boundaries, in the part of its
// label that the window shows: the whole text can be read.
void TestJanelas::textosCabem() {
    for (QWidget* janela : {static_cast<QWidget*>(&Inicio()), static_cast<QWidget*>(&Ins()),
                            static_cast<QWidget*>(&Jogo()), static_cast<QWidget*>(&Form1())}) {
        for (QLabel* r : janela->findChildren<QLabel*>()) {
            if (r->text().isEmpty()) continue;
            const QRect visivel =
                r->contentsRect() & QRect(-r->pos(), janela->size());  // label coordinates
            const QRect preciso = QFontMetrics(r->font()).boundingRect(
                visivel, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, r->text());
            QVERIFY2(preciso.width() <= visivel.width() && preciso.height() <= visivel.height(),
                     qPrintable(QString("%1/%2: \"%3\" needs %4x%5, has %6x%7")
                                    .arg(janela->windowTitle(), r->objectName(), r->text())
                                    .arg(preciso.width())
                                    .arg(preciso.height())
                                    .arg(visivel.width())
                                    .arg(visivel.height())));
        }
    }
    // Label2 of the rules runs past the window: its text wraps at the edge.
    const QLabel* label2 = ControloDe<QLabel>(Ins(), "Label2");
    QCOMPARE(label2->x() + label2->contentsRect().right(), Ins().width() - 1);
    QCOMPARE(label2->width(), 705);
}

// The game window is built hidden at start-up: its boxes lay their text out
// in their own faces only once they are shown or drawn, and then in those.
void TestJanelas::caixasEsperamPelaFace_data() {
    QTest::addColumn<bool>("mostrar");
    QTest::newRow("shown") << true;
    QTest::newRow("drawn while hidden") << false;
}

void TestJanelas::caixasEsperamPelaFace() {
    QFETCH(bool, mostrar);
    const QLineEdit* pontos = ControloDe<QLineEdit>(Jogo(), "TxtPont");
    // A box's caret is as tall as the line its text is laid out in.
    const auto linha = [pontos] {
        return pontos->inputMethodQuery(Qt::ImCursorRectangle).toRect().height() - 1;
    };
    const int daFace = QFontMetrics(pontos->font()).height();
    QVERIFY(!Jogo().isVisible());
    QVERIFY2(qAbs(linha() - daFace) > 1, qPrintable(QString("a line of %1 px").arg(linha())));
    if (mostrar) {
        QVERIFY(NovoJogo());
    } else {
        (void)Jogo().grab();
    }
    QVERIFY2(qAbs(linha() - daFace) <= 1,
             qPrintable(QString("a line of %1 px in a face of %2").arg(linha()).arg(daFace)));
}

QTEST_MAIN(TestJanelas)
#include "test_janelas.moc"
