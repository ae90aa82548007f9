#include "controlos.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "acessibilidade.h"
#include "lugar.h"
#include "nomes.h"
#include "velkaro/recursos.h"

namespace velkaro::janelas {
namespace {

// An image whose compiled-in picture is decoded when it is first needed: shown,
// painted or copied. The game window is built while it is hidden, and none of
// its pictures is needed then.
class ImagemDiferida final : public QLabel {
public:
    ImagemDiferida(QWidget* pai, const char* recurso) : QLabel(pai), recurso_(recurso) {}
    QPixmap Figura() {
        Decodificar();
        return pixmap();
    }

protected:
    void showEvent(QShowEvent* evento) override {
        Decodificar();
        QLabel::showEvent(evento);
    }
    void paintEvent(QPaintEvent* evento) override {
        Decodificar();
        QLabel::paintEvent(evento);
    }

private:
    void Decodificar() {
        if (const char* recurso = std::exchange(recurso_, nullptr))
            setPixmap(QPixmap(QString::fromLatin1(recurso)));
    }
    const char* recurso_;
};

// The text each of the last few names was shown as at a width, so that showing
// one of them again lays out no more than that text: a name of thousands of
// letters is shortened once, not at every throw.
class NomesLembrados {
public:
    // The text for `nome` at `largura`; `fazer(largura)` works it out the
    // first time.
    template <typename Fazer>
    const QString& TextoDe(const Texto& nome, qreal largura, Fazer fazer) {
        auto lembrado = std::find_if(lembrados_.begin(), lembrados_.end(), [&](const Lembrado& l) {
            return l.largura == largura && l.nome == nome;
        });
        if (lembrado == lembrados_.end()) {
            if (lembrados_.size() == Maximo) lembrados_.pop_back();
            lembrados_.insert(lembrados_.begin(), {nome, largura, fazer(largura)});
            lembrado = lembrados_.begin();
        }
        return lembrado->texto;
    }

private:
    struct Lembrado {
        Texto nome;
        qreal largura;
        QString texto;
    };
    // Both players' names, and the previous match's.
    static constexpr std::size_t Maximo = 4;
    std::vector<Lembrado> lembrados_;  // the last used first
};

// A text box that remembers how it showed the last few names.
class CaixaComMemoria final : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

    // The text that shows `nome`, worked out once per name and width.
    const QString& Mostrado(const Texto& nome) {
        return lembrados_.TextoDe(nome, LarguraUtil(), [&](qreal largura) {
            return TextoComNome(font(), largura, {}, Q(nome), {});
        });
    }

    std::optional<Texto> nomeMostrado;  // the name the box shows, if it shows one

protected:
    // Qt selects the whole text of a box that Tab reaches; a screen reader
    // then reads a selection instead of the value, and hears of it before it
    // hears of the focus. A read-only box keeps its caret at the start (where
    // DefinirTexto put it), so the reader reads the whole line.
    void focusInEvent(QFocusEvent* evento) override {
        const Qt::FocusReason r = evento->reason();
        if (isReadOnly() && (r == Qt::TabFocusReason || r == Qt::BacktabFocusReason ||
                             r == Qt::ShortcutFocusReason)) {
            QFocusEvent semSelecao(evento->type(), Qt::OtherFocusReason);
            QLineEdit::focusInEvent(&semSelecao);
            return;
        }
        QLineEdit::focusInEvent(evento);
    }
    void paintEvent(QPaintEvent* evento) override {
        QLineEdit::paintEvent(evento);
        if (hasFocus()) {
            QPainter pintor(this);
            DesenharFoco(pintor, rect(), palette().color(QPalette::Text),
                         palette().color(QPalette::Base));
        }
    }

private:
    // The width a one-line text may take and still be shown whole: QLineEdit
    // keeps a margin inside its contents, a pixel for the cursor and room for
    // the font's overhangs.
    qreal LarguraUtil() const {
        constexpr int MargemInterna = 2;  // QLineEdit's own, on each side
        QStyleOptionFrame opcao;
        initStyleOption(&opcao);
        const QRect conteudo = style()
                                   ->subElementRect(QStyle::SE_LineEditContents, &opcao, this)
                                   .marginsRemoved(textMargins());
        const QFontMetrics metrica(font());
        return conteudo.width() - 2 * MargemInterna - 1 - std::max(0, -metrica.minLeftBearing()) -
               std::max(0, -metrica.minRightBearing());
    }

    NomesLembrados lembrados_;
};

// The widest a name's tooltip is: half the screen.
int LarguraDaDica(const QScreen* ecra) {
    return ecra->availableSize().width() / 2;
}

// The width a label leaves its text on one line: its contents less its
// margins and the indent QLabel gives the text of a framed label.
int LarguraDoTexto(const QLabel* rotulo) {
    int recuo = rotulo->indent();
    if (recuo < 0 && rotulo->frameWidth() > 0)
        recuo = rotulo->fontMetrics().horizontalAdvance(u'x') / 2 - rotulo->margin();
    return rotulo->contentsRect().width() - 2 * rotulo->margin() - std::max(recuo, 0);
}

// The colours a layout gives a control, with a text that its colour scheme
// would leave unreadable made readable (TextoLegivel). A control whose
// background is the window's picture keeps its text colour.
void Pintar(QWidget* w, std::optional<CorVB> texto, std::optional<CorVB> fundo,
            QPalette::ColorRole papelTexto, QPalette::ColorRole papelFundo, bool opaco = true) {
    QPalette paleta = w->palette();
    if (fundo) paleta.setColor(papelFundo, Cor(*fundo));
    const QColor corTexto = texto ? Cor(*texto) : paleta.color(QPalette::Active, papelTexto);
    const QColor legivel =
        opaco ? TextoLegivel(corTexto, paleta.color(QPalette::Active, papelFundo)) : corTexto;
    if (texto || legivel != corTexto) paleta.setColor(papelTexto, legivel);
    w->setPalette(paleta);
}

void Colocar(Janela* janela, QWidget* w, const Controlo& c) {
    w->setObjectName(QString::fromLatin1(c.nome));
    w->setFont(c.fonte ? Fonte(*c.fonte) : FontePadrao());
    janela->Assentar(w, Retangulo(c.esquerda, c.topo, c.largura, c.altura));
    if (!c.dica.isEmpty()) w->setToolTip(c.dica);
    if (!c.nomeAcessivel.isEmpty()) w->setAccessibleName(c.nomeAcessivel);
}

// A window's client area at a factor: its size is the one the factor was
// chosen for, whatever the rounding of its position.
QRect ClienteAoFator(const QRect& cliente, qreal fator) {
    return {QPoint(Escalar(cliente.x(), fator), Escalar(cliente.y(), fator)),
            Escalar(cliente.size(), fator)};
}

}  // namespace

// ---- Controls -------------------------------------------------------------

CaixaDeImagem::CaixaDeImagem(QWidget* pai) : QLabel(pai) {
    setTextFormat(Qt::PlainText);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, Cor(FaceDeBotao));
    setPalette(paleta);
}

void CaixaDeImagem::DefinirImagem(const QPixmap& imagem) {
    // At the windows' factor, the picture is drawn at its scaled size.
    const qreal fator = FatorDasJanelas();
    setScaledContents(fator != 1);
    setPixmap(imagem);
    const int borda = 2 * frameWidth();
    resize(Escalar(imagem.size(), fator) + QSize(borda, borda));
}

QLabel* Rotulo(Janela* janela, const Controlo& c) {
    auto* r = new QLabel(janela);
    Colocar(janela, r, c);
    r->setTextFormat(Qt::PlainText);
    r->setWordWrap(true);
    r->setAlignment((c.alinhamento == Alinhamento::Centro ? Qt::AlignHCenter : Qt::AlignLeft) |
                    Qt::AlignTop);
    r->setFocusPolicy(Qt::NoFocus);
    if (c.borda) {
        r->setFrameStyle(QFrame::Box | QFrame::Plain);
        r->setLineWidth(1);
    }
    r->setAutoFillBackground(!c.transparente);
    Pintar(r, c.corTexto, c.corFundo, QPalette::WindowText, QPalette::Window, !c.transparente);
    r->setProperty("nomeSemLegenda", c.nomeAcessivel);
    DefinirLegenda(r, c.legenda);
    // Labels and images lie under the windowed controls.
    r->lower();
    return r;
}

QPushButton* Botao(Janela* janela, const Controlo& c) {
    auto* b = NovoBotao(janela);
    Colocar(janela, b, c);
    b->setAutoDefault(false);
    b->setDefault(false);
    b->setFocusPolicy(Qt::StrongFocus);
    DefinirLegenda(b, c.legenda);
    return b;
}

QLineEdit* CaixaDeTexto(Janela* janela, const Controlo& c) {
    auto* t = new CaixaComMemoria(janela);
    Colocar(janela, t, c);
    t->setReadOnly(true);
    t->setMaxLength(std::numeric_limits<int>::max());
    t->setAlignment((c.alinhamento == Alinhamento::Centro ? Qt::AlignHCenter : Qt::AlignLeft) |
                    Qt::AlignVCenter);
    t->setFocusPolicy(c.paragemDeTab ? Qt::StrongFocus : Qt::ClickFocus);
    Pintar(t, c.corTexto, c.corFundo, QPalette::Text, QPalette::Base);
    t->setText(c.legenda);
    return t;
}

CaixaDeImagem* CaixaDeImagemVazia(Janela* janela, const Controlo& c) {
    auto* p = new CaixaDeImagem(janela);
    Colocar(janela, p, c);
    p->setFocusPolicy(Qt::NoFocus);
    return p;
}

QLabel* Imagem(Janela* janela, const Controlo& c, const char* recurso, Esticar esticar,
               Visivel visivel) {
    auto* i = new ImagemDiferida(janela, recurso);
    i->setTextFormat(Qt::PlainText);
    Colocar(janela, i, c);
    i->setFocusPolicy(Qt::NoFocus);
    i->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    i->setScaledContents(esticar == Esticar::Sim);
    if (visivel == Visivel::Nao) i->hide();
    i->lower();
    return i;
}

void OrdemDeTabulacao(std::initializer_list<QWidget*> controlos) {
    QWidget* anterior = nullptr;
    for (QWidget* w : controlos) {
        if (anterior) QWidget::setTabOrder(anterior, w);
        anterior = w;
    }
}

// ---- Windows --------------------------------------------------------------

Janela::Janela(const Moldura& moldura)
    : QWidget(nullptr),
      corFundo_(Cor(moldura.corFundo)),
      desenho_(Retangulo(moldura.esquerda, moldura.topo, moldura.largura, moldura.altura)),
      posicaoManual_(moldura.posicaoManual) {
    setWindowTitle(moldura.legenda);
    ExporComoMoldura(this, moldura.nomeAcessivel);
    const QRect cliente = ClienteAoFator(desenho_, FatorDasJanelas());
    if (moldura.posicaoManual) {
        setGeometry(cliente);
    } else {
        resize(cliente.size());
    }
    guarda_ = new GuardaDoLugar(this, moldura.posicaoManual);
    // The others carry the application's icon; an explicitly empty one does not
    // fall back to it.
    if (!moldura.icone) setWindowIcon(QIcon());
    fundoPorDecodificar_ = moldura.fundo;
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, corFundo_);
    setPalette(paleta);
}

void Janela::Assentar(QWidget* controlo, const QRect& lugar) {
    lugares_.push_back({controlo, lugar, controlo->font().pixelSize()});
    AssentarAoFator(lugares_.back(), FatorDasJanelas());
}

// A control at the factor: its rectangle scaled, and its text at the scaled
// size, drawn by the font engine at the device's own pixels, so that it stays
// as sharp as at factor 1.
void Janela::AssentarAoFator(const Lugar& l, qreal fator) {
    l.controlo->setGeometry(Escalar(l.lugar, fator));
    if (l.pixelsDaFonte <= 0) return;
    QFont fonte = l.controlo->font();
    if (fator == 1) {
        fonte.setPixelSize(l.pixelsDaFonte);
    } else {
        fonte.setPointSizeF(l.pixelsDaFonte * fator * 72.0 / l.controlo->logicalDpiY());
    }
    if (fonte != l.controlo->font()) l.controlo->setFont(fonte);
}

void Janela::Reescalar() {
    const qreal fator = FatorDasJanelas();
    const QRect cliente = ClienteAoFator(desenho_, fator);
    if (posicaoManual_ && !guarda_->JaMostrada()) {
        setGeometry(cliente);
    } else {
        resize(cliente.size());
    }
    for (const Lugar& l : lugares_) {
        if (l.controlo) AssentarAoFator(l, fator);
    }
    // What was laid out for the old sizes is laid out again.
    for (CaixaDeImagem* caixa : findChildren<CaixaDeImagem*>()) {
        if (!caixa->pixmap().isNull()) caixa->DefinirImagem(caixa->pixmap());
    }
    for (QLabel* rotulo : findChildren<QLabel*>()) {
        if (rotulo->property("quebrarNaParteVisivel").toBool()) QuebrarNaParteVisivel(rotulo);
        const QStringList nome = rotulo->property("textoComNome").toStringList();
        if (nome.size() == 3) DefinirLegenda(rotulo, nome[0], Texto(U8(nome[1])), nome[2]);
    }
    for (CaixaComMemoria* caixa : findChildren<CaixaComMemoria*>()) {
        if (const auto nome = std::exchange(caixa->nomeMostrado, std::nullopt))
            DefinirTexto(caixa, *nome);
    }
    guarda_->Recolocar();
    update();
}

void Janela::DepoisDoPrimeiroQuadro(std::function<void()> depois) {
    depoisDoPrimeiroQuadro_ = std::move(depois);
}

// What the first frame needs besides drawing: the faces (which loads the font
// database) and the background. Nothing of it may delay the map, so it waits
// until the request to map has gone out; while the window manager frames and
// maps the window, the program would otherwise only wait for it.
void Janela::showEvent(QShowEvent* evento) {
    if (facesPorVerificar_ || fundoPorDecodificar_)
        QTimer::singleShot(0, this, [this] { PrepararQuadro(); });
    QWidget::showEvent(evento);
    // Shown by the program, a window starts on its first control in tab
    // order, wherever the focus was when it was hidden.
    if (!evento->spontaneous()) {
        for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
            if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(this) && w->isEnabled()) {
                w->setFocus(Qt::OtherFocusReason);
                break;
            }
        }
    }
}

void Janela::hideEvent(QHideEvent* evento) {
    // What was announced is not said again when the window comes back.
    if (!evento->spontaneous()) Anunciar(*this, QString());
    QWidget::hideEvent(evento);
}

void Janela::PrepararQuadro() {
    // Before the controls draw their text, each gets a face that is installed.
    if (std::exchange(facesPorVerificar_, false)) {
        for (QWidget* controlo : findChildren<QWidget*>()) {
            const QFont instalada = FaceInstalada(controlo->font());
            if (instalada != controlo->font()) controlo->setFont(instalada);
        }
    }
    if (const char* recurso = std::exchange(fundoPorDecodificar_, nullptr))
        fundo_ = QPixmap(QString::fromLatin1(recurso));
}

void Janela::paintEvent(QPaintEvent*) {
    // Queued, so that it runs once this frame, the controls' included, is out.
    if (auto depois = std::exchange(depoisDoPrimeiroQuadro_, nullptr))
        QTimer::singleShot(0, this, std::move(depois));
    // Where the frame comes before the preparation's turn.
    PrepararQuadro();
    QPainter pintor(this);
    pintor.fillRect(rect(), corFundo_);
    // At its own size in the top-left corner, whatever the window's size; at
    // the windows' factor, scaled with it.
    if (fundo_.isNull()) return;
    const qreal fator = FatorDasJanelas();
    if (fator == 1) {
        pintor.drawPixmap(0, 0, fundo_);
    } else {
        pintor.setRenderHint(QPainter::SmoothPixmapTransform);
        pintor.drawPixmap(QRect(QPoint(0, 0), Escalar(fundo_.size(), fator)), fundo_);
    }
}

void Janela::closeEvent(QCloseEvent* evento) {
    evento->ignore();
    const ManipuladorEmCurso emCurso(this);
    AoFechar();
}

void Janela::AoClicar(QPushButton* botao, std::function<void()> manipulador) {
    QObject::connect(botao, &QPushButton::clicked, this, [this, m = std::move(manipulador)] {
        const ManipuladorEmCurso emCurso(this);
        m();
    });
}

QIcon IconeDoPrograma() {
    QIcon icone;
    for (const auto& imagem : recursos::IconeDasJanelas) {
        // By name, a PNG would first make Qt load every image plugin to ask
        // whether one of them reads PNGs.
        QImageReader leitor(QString::fromLatin1(imagem.recurso), "png");
        leitor.setAutoDetectImageFormat(false);
        icone.addPixmap(QPixmap::fromImage(leitor.read()));
    }
    return icone;
}

// ---- Operations -----------------------------------------------------------

void DefinirLegenda(QPushButton* botao, const QString& legenda) {
    botao->setText(legenda);
}

QString Legenda(const QPushButton* botao) {
    return botao->text();
}

void DefinirLegenda(QLabel* rotulo, const QString& legenda) {
    rotulo->setTextFormat(Qt::PlainText);
    rotulo->setText(legenda);
    // A screen reader says the caption; a blank one, what the label is for.
    const QString semLegenda = rotulo->property("nomeSemLegenda").toString();
    rotulo->setAccessibleName(legenda.trimmed().isEmpty() ? semLegenda : QString());
}

void DefinirLegenda(QLabel* rotulo, const QString& antes, const Texto& nome,
                    const QString& depois) {
    rotulo->setWordWrap(false);
    const QString nomeQ = Q(nome);
    DefinirLegenda(rotulo,
                   TextoComNome(rotulo->font(), LarguraDoTexto(rotulo), antes, nomeQ, depois));
    rotulo->setProperty("textoComNome", QStringList{antes, nomeQ, depois});
    const QString inteiro = antes + NomeParaMostrar(nomeQ) + depois;
    if (!inteiro.trimmed().isEmpty()) rotulo->setAccessibleName(inteiro);
    // The tooltip is one line, half as wide as the screen at most: a window
    // for a name of thousands of letters would be wider than X allows. It
    // guesses at markup, so it gets the text escaped, every blank kept.
    QString dica;
    if (!nomeQ.isEmpty()) {
        dica = QStringLiteral("<p style=\"white-space:pre\">") +
               TextoComNome(QToolTip::font(), LarguraDaDica(rotulo->screen()), antes, nomeQ, depois)
                   .toHtmlEscaped() +
               QStringLiteral("</p>");
    }
    rotulo->setToolTip(dica);
}

void DefinirTexto(QLineEdit* caixa, const QString& texto) {
    if (auto* memoria = dynamic_cast<CaixaComMemoria*>(caixa)) memoria->nomeMostrado.reset();
    if (caixa->text() != texto) caixa->setText(texto);
    caixa->setCursorPosition(0);
}

void DefinirTexto(QLineEdit* caixa, const Texto& nome) {
    auto* memoria = dynamic_cast<CaixaComMemoria*>(caixa);
    if (!memoria) {
        DefinirTexto(caixa, NomeParaMostrar(Q(nome)));
        return;
    }
    if (memoria->nomeMostrado != nome) {
        const QString& mostrado = memoria->Mostrado(nome);
        if (caixa->text() != mostrado) caixa->setText(mostrado);
        memoria->nomeMostrado = nome;
    }
    caixa->setCursorPosition(0);
}

QString NomeDito(const Texto& nome) {
    static NomesLembrados lembrados;
    return lembrados.TextoDe(
        nome, LarguraDaDica(QGuiApplication::primaryScreen()), [&](qreal largura) {
            const QString nomeQ = Q(nome);
            return nomeQ.trimmed().isEmpty()
                       ? QString()
                       : TextoComNome(QToolTip::font(), largura, {}, nomeQ, {});
        });
}

void CopiarImagem(QLabel* origem, CaixaDeImagem* destino) {
    auto* diferida = dynamic_cast<ImagemDiferida*>(origem);
    destino->DefinirImagem(diferida ? diferida->Figura() : origem->pixmap());
}

void DefinirNomeAcessivel(QWidget* controlo, const QString& nome) {
    // Qt tells assistive technologies of every setting, changed or not.
    if (controlo->accessibleName() != nome) controlo->setAccessibleName(nome);
}

void QuebrarNaParteVisivel(QLabel* rotulo) {
    const QWidget* janela = rotulo->parentWidget();
    const int excesso = rotulo->geometry().right() + 1 - janela->width();
    rotulo->setContentsMargins(0, 0, std::max(excesso, 0), 0);
    rotulo->setProperty("quebrarNaParteVisivel", true);
}

}  // namespace velkaro::janelas
