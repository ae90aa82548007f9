// SPDX-License-Identifier: MIT
#include "controlos.h"

#include <QFocusEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QShowEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <limits>
#include <utility>

#include "acessibilidade.h"
#include "esquema.h"
#include "janela.h"
#include "lugar.h"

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

}  // namespace

CaixaDeImagem::CaixaDeImagem(QWidget* pai, qreal fator) : QLabel(pai), fator_(fator) {
    setTextFormat(Qt::PlainText);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, Cor(FaceDeBotao));
    setPalette(paleta);
    // At the windows' factor, the picture is drawn at its scaled size.
    setScaledContents(fator_ != 1);
}

void CaixaDeImagem::DefinirImagem(const QPixmap& imagem) {
    setPixmap(imagem);
    if (imagem.size() == tamanho_) return;
    tamanho_ = imagem.size();
    Dimensionar();
}

void CaixaDeImagem::Reescalar(qreal fator) {
    fator_ = fator;
    setScaledContents(fator_ != 1);
    if (!pixmap().isNull()) Dimensionar();
}

void CaixaDeImagem::Dimensionar() {
    const int borda = 2 * frameWidth();
    resize(Escalar(tamanho_, fator_) + QSize(borda, borda));
}

QLabel* Rotulo(Janela* janela, const Controlo& c) {
    auto* r = new QLabel(janela);
    if (c.titulo) MarcarComoTitulo(r);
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
    // Where the desktop asks for high contrast, no text lies on a picture:
    // the label takes the back colour of its layout.
    const bool transparente = c.transparente && !AltoContraste();
    r->setAutoFillBackground(!transparente);
    Pintar(r, c.corTexto, c.corFundo, QPalette::WindowText, QPalette::Window, !transparente);
    r->setProperty("nomeSemLegenda", c.nomeAcessivel);
    DefinirLegenda(r, c.legenda);
    // Labels and images lie under the buttons and boxes.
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
    auto* t = new CaixaSoLeitura(janela);
    // Its state before its font: once the box has a font, each of these
    // measures the font, which loads its face, though no window shows it yet.
    t->setReadOnly(true);
    t->setMaxLength(std::numeric_limits<int>::max());
    t->setAlignment((c.alinhamento == Alinhamento::Centro ? Qt::AlignHCenter : Qt::AlignLeft) |
                    Qt::AlignVCenter);
    t->setFocusPolicy(c.paragemDeTab ? Qt::StrongFocus : Qt::ClickFocus);
    t->setText(c.legenda);
    Colocar(janela, t, c);
    Pintar(t, c.corTexto, c.corFundo, QPalette::Text, QPalette::Base);
    return t;
}

CaixaDeImagem* CaixaDeImagemVazia(Janela* janela, const Controlo& c) {
    auto* p = new CaixaDeImagem(janela, janela->Fator());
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

// QLineEdit lays its text out again in each new font, which loads the face.
// A box not shown yet does that when it is first shown or drawn: the game
// window is built hidden at start-up, and its faces wait until it is shown.
void CaixaSoLeitura::changeEvent(QEvent* evento) {
    if (evento->type() == QEvent::FontChange && !jaMostrada_) {
        faceAdiada_ = true;
        QWidget::changeEvent(evento);
        return;
    }
    QLineEdit::changeEvent(evento);
}

void CaixaSoLeitura::showEvent(QShowEvent* evento) {
    jaMostrada_ = true;
    AssentarFace();
    QLineEdit::showEvent(evento);
}

void CaixaSoLeitura::AssentarFace() {
    if (!std::exchange(faceAdiada_, false)) return;
    QEvent novaFace(QEvent::FontChange);
    QLineEdit::changeEvent(&novaFace);
}

// Qt selects the whole text of a box that Tab reaches; a screen reader then
// reads a selection instead of the value, and hears of it before it hears of
// the focus. A read-only box keeps its caret at the start (where DefinirTexto
// put it), so the reader reads the whole line.
void CaixaSoLeitura::focusInEvent(QFocusEvent* evento) {
    const Qt::FocusReason r = evento->reason();
    if (isReadOnly() &&
        (r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::ShortcutFocusReason)) {
        QFocusEvent semSelecao(evento->type(), Qt::OtherFocusReason);
        QLineEdit::focusInEvent(&semSelecao);
        return;
    }
    QLineEdit::focusInEvent(evento);
}

void CaixaSoLeitura::paintEvent(QPaintEvent* evento) {
    AssentarFace();
    QLineEdit::paintEvent(evento);
    if (!hasFocus() && !AltoContraste()) return;
    QPainter pintor(this);
    if (AltoContraste()) DesenharContorno(pintor, rect(), palette().color(QPalette::Text));
    if (hasFocus())
        DesenharFoco(pintor, rect(), palette().color(QPalette::Text),
                     palette().color(QPalette::Base));
}

// QLineEdit keeps a margin inside its contents, a pixel for the cursor and
// room for the font's overhangs.
qreal CaixaSoLeitura::LarguraUtil() const {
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

void DefinirTexto(QLineEdit* caixa, const QString& texto) {
    if (caixa->text() != texto) caixa->setText(texto);
    caixa->setCursorPosition(0);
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
