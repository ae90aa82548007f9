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
    RefazerNomes(*this);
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
