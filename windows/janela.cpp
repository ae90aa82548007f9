// SPDX-License-Identifier: MIT
#include "janela.h"

#include <QCloseEvent>
#include <QHideEvent>
#include <QIcon>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QShowEvent>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "acessibilidade.h"
#include "controlos.h"
#include "lugar.h"
#include "manipulador.h"
#include "nomes.h"

namespace velkaro::janelas {
namespace {

// A window's client area at a factor: its size is the one the factor was
// chosen for, whatever the rounding of its position.
QRect ClienteAoFator(const QRect& cliente, qreal fator) {
    return {QPoint(Escalar(cliente.x(), fator), Escalar(cliente.y(), fator)),
            Escalar(cliente.size(), fator)};
}

}  // namespace

Janela::Janela(const Moldura& moldura)
    : QWidget(nullptr),
      corFundo_(Cor(moldura.corFundo)),
      desenho_(Retangulo(moldura.esquerda, moldura.topo, moldura.largura, moldura.altura)),
      fator_(FatorDasJanelas()),
      posicaoManual_(moldura.posicaoManual) {
    setWindowTitle(moldura.legenda);
    ExporComoMoldura(this, moldura.nomeAcessivel);
    const QRect cliente = ClienteAoFator(desenho_, fator_);
    if (moldura.posicaoManual) {
        setGeometry(cliente);
    } else {
        resize(cliente.size());
    }
    guarda_ = new GuardaDoLugar(this, moldura.posicaoManual);
    if (guarda_->MolduraPorSaber()) {
        create();
        guarda_->PedirMoldura();
    }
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
    AssentarAoFator(lugares_.back(), fator_);
}

// A control at the factor: its rectangle scaled, and its text at the scaled
// size, drawn by the font engine at the device's own pixels, so that it stays
// as sharp as at factor 1.
void Janela::AssentarAoFator(const Lugar& l, qreal fator) {
    l.controlo->setGeometry(fator == 1 ? l.lugar : Escalar(l.lugar, fator));
    FonteAoFator(l, fator);
}

void Janela::FonteAoFator(const Lugar& l, qreal fator) {
    if (l.pixelsDaFonte <= 0) return;
    QFont fonte = l.controlo->font();
    if (fator == 1) {
        fonte.setPixelSize(l.pixelsDaFonte);
    } else {
        fonte.setPointSizeF(l.pixelsDaFonte * fator * 72.0 / l.controlo->logicalDpiY());
    }
    if (fonte != l.controlo->font()) l.controlo->setFont(fonte);
}

namespace {

// A label with more text than one line, and room for it at factor 1.
const QLabel* RotuloQueCabeAoFator1(const QWidget* controlo, const QRect& lugar, int pixels,
                                    qreal fator) {
    const auto* rotulo = qobject_cast<const QLabel*>(controlo);
    if (!rotulo || !rotulo->wordWrap() || rotulo->text().isEmpty() || pixels <= 0) return nullptr;
    QFont fonte = rotulo->font();
    fonte.setPixelSize(pixels);
    const QMargins m = rotulo->contentsMargins();
    const int borda = 2 * rotulo->frameWidth();
    const int largura = lugar.width() - qRound((m.left() + m.right()) / fator) - borda;
    const int altura = lugar.height() - qRound((m.top() + m.bottom()) / fator) - borda;
    const QRect texto = QFontMetrics(fonte).boundingRect(
        QRect(0, 0, largura, 1 << 20),
        Qt::TextWordWrap | (rotulo->alignment() & Qt::AlignHorizontal_Mask), rotulo->text());
    return texto.height() <= altura ? rotulo : nullptr;
}

}  // namespace

// Glyphs do not shrink in proportion to the windows (hinting, whole pixels): a
// label that holds its text at factor 1 may need one line more at a smaller
// factor, and its height cuts that line off. The window's text then goes a
// little smaller than the factor, alike in all its controls, until every such
// label holds its text. Run once the installed faces are set.
bool Janela::TextoQueCabe() {
    const qreal fator = fator_;
    if (fator == 1) return false;
    std::vector<const QLabel*> rotulos;
    for (const Lugar& l : lugares_) {
        if (const QLabel* r = RotuloQueCabeAoFator1(l.controlo, l.lugar, l.pixelsDaFonte, fator))
            rotulos.push_back(r);
    }
    const auto cabem = [&] {
        return std::all_of(rotulos.begin(), rotulos.end(), [](const QLabel* r) {
            return r->heightForWidth(r->width()) <= r->height();
        });
    };
    qreal texto = fator;
    for (int passo = 0; passo < 20 && !cabem(); ++passo) {
        texto *= 0.98;
        for (const Lugar& l : lugares_) {
            if (l.controlo) FonteAoFator(l, texto);
        }
    }
    return texto != fator;
}

void Janela::Reescalar() {
    fator_ = FatorDasJanelas();
    const qreal fator = fator_;
    const QRect cliente = ClienteAoFator(desenho_, fator);
    if (posicaoManual_ && !guarda_->JaMostrada()) {
        setGeometry(cliente);
    } else {
        resize(cliente.size());
    }
    for (const Lugar& l : lugares_) {
        if (l.controlo) AssentarAoFator(l, fator);
    }
    // What was laid out for the old sizes is laid out again. A picture box is
    // a QLabel to Qt's meta-objects: found among the labels.
    for (QLabel* rotulo : findChildren<QLabel*>()) {
        if (auto* caixa = dynamic_cast<CaixaDeImagem*>(rotulo)) caixa->Reescalar(fator);
        if (rotulo->property("quebrarNaParteVisivel").toBool()) QuebrarNaParteVisivel(rotulo);
    }
    if (!facesPorVerificar_) TextoQueCabe();
    RefazerNomes(*this);
    guarda_->Recolocar();
    update();
}

void Janela::AbrirSobre(const QWidget& janela) {
    if (guarda_->JaMostrada()) return;
    if (const auto lugar = SobreAJanela(size(), janela)) setGeometry(*lugar);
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
    // order (or the one it names), wherever the focus was when it was hidden.
    if (!evento->spontaneous()) {
        if (focoAoMostrar_ && focoAoMostrar_->isVisibleTo(this) && focoAoMostrar_->isEnabled()) {
            focoAoMostrar_->setFocus(Qt::OtherFocusReason);
            return;
        }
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
        // Names shown before the text went smaller are shortened anew for it.
        if (TextoQueCabe()) RefazerNomes(*this);
    }
    if (const char* recurso = std::exchange(fundoPorDecodificar_, nullptr))
        fundo_ = QPixmap(QString::fromLatin1(recurso));
}

void Janela::paintEvent(QPaintEvent*) {
    // Queued, so that it runs once this frame, the controls' included, is out.
    if (depoisDoPrimeiroQuadro_) QTimer::singleShot(0, this, [this] { DepoisDoQuadro(); });
    // Where the frame comes before the preparation's turn.
    PrepararQuadro();
    QPainter pintor(this);
    pintor.fillRect(rect(), corFundo_);
    // At its own size in the top-left corner, whatever the window's size; at
    // the windows' factor, scaled with it.
    if (fundo_.isNull()) return;
    if (fator_ == 1) {
        pintor.drawPixmap(0, 0, fundo_);
    } else {
        pintor.setRenderHint(QPainter::SmoothPixmapTransform);
        pintor.drawPixmap(QRect(QPoint(0, 0), Escalar(fundo_.size(), fator_)), fundo_);
    }
}

void Janela::closeEvent(QCloseEvent* evento) {
    evento->ignore();
    DepoisDoQuadro();
    const ManipuladorEmCurso emCurso(this);
    AoFechar();
}

void Janela::AoClicar(QPushButton* botao, std::function<void()> manipulador) {
    QObject::connect(botao, &QPushButton::clicked, this, [this, m = std::move(manipulador)] {
        // A handler may come before the first frame: what waits for that
        // frame comes first.
        DepoisDoQuadro();
        const ManipuladorEmCurso emCurso(this);
        m();
    });
}

void Janela::DepoisDoQuadro() {
    if (auto depois = std::exchange(depoisDoPrimeiroQuadro_, nullptr)) depois();
}

}  // namespace velkaro::janelas
