#include "controlos.h"

#include <QCloseEvent>
#include <QIcon>
#include <QImageReader>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QShowEvent>
#include <QTimer>
#include <limits>
#include <utility>

#include "acessibilidade.h"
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

void Pintar(QWidget* w, std::optional<CorVB> texto, std::optional<CorVB> fundo,
            QPalette::ColorRole papelTexto, QPalette::ColorRole papelFundo) {
    QPalette paleta = w->palette();
    if (texto) paleta.setColor(papelTexto, Cor(*texto));
    if (fundo) paleta.setColor(papelFundo, Cor(*fundo));
    w->setPalette(paleta);
}

void Colocar(QWidget* w, const Controlo& c) {
    w->setObjectName(QString::fromLatin1(c.nome));
    w->setGeometry(Retangulo(c.esquerda, c.topo, c.largura, c.altura));
    w->setFont(c.fonte ? Fonte(*c.fonte) : FontePadrao());
    if (!c.dica.isEmpty()) w->setToolTip(c.dica);
    if (!c.nomeAcessivel.isEmpty()) w->setAccessibleName(c.nomeAcessivel);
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
    setPixmap(imagem);
    const int borda = 2 * frameWidth();
    resize(imagem.width() + borda, imagem.height() + borda);
}

QLabel* Rotulo(Janela* janela, const Controlo& c) {
    auto* r = new QLabel(janela);
    Colocar(r, c);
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
    Pintar(r, c.corTexto, c.corFundo, QPalette::WindowText, QPalette::Window);
    r->setProperty("nomeSemLegenda", c.nomeAcessivel);
    DefinirLegenda(r, c.legenda);
    // Labels and images lie under the windowed controls.
    r->lower();
    return r;
}

QPushButton* Botao(Janela* janela, const Controlo& c) {
    auto* b = NovoBotao(janela);
    Colocar(b, c);
    b->setAutoDefault(false);
    b->setDefault(false);
    b->setFocusPolicy(Qt::StrongFocus);
    DefinirLegenda(b, c.legenda);
    return b;
}

QLineEdit* CaixaDeTexto(Janela* janela, const Controlo& c) {
    auto* t = new QLineEdit(janela);
    Colocar(t, c);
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
    Colocar(p, c);
    p->setFocusPolicy(Qt::NoFocus);
    return p;
}

QLabel* Imagem(Janela* janela, const Controlo& c, const char* recurso, Esticar esticar,
               Visivel visivel) {
    auto* i = new ImagemDiferida(janela, recurso);
    i->setTextFormat(Qt::PlainText);
    Colocar(i, c);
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

Janela::Janela(const Moldura& moldura) : QWidget(nullptr), corFundo_(Cor(moldura.corFundo)) {
    setWindowTitle(moldura.legenda);
    ExporComoMoldura(this, moldura.nomeAcessivel);
    const QRect cliente =
        Retangulo(moldura.esquerda, moldura.topo, moldura.largura, moldura.altura);
    if (moldura.posicaoManual) {
        setGeometry(cliente);
    } else {
        resize(cliente.size());
    }
    // The others carry the application's icon; an explicitly empty one does not
    // fall back to it.
    if (!moldura.icone) setWindowIcon(QIcon());
    fundoPorDecodificar_ = moldura.fundo;
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, corFundo_);
    setPalette(paleta);
}

void Janela::DepoisDoPrimeiroQuadro(std::function<void()> depois) {
    depoisDoPrimeiroQuadro_ = std::move(depois);
}

void Janela::paintEvent(QPaintEvent*) {
    // Queued, so that it runs once this frame, the controls' included, is out.
    if (auto depois = std::exchange(depoisDoPrimeiroQuadro_, nullptr))
        QTimer::singleShot(0, this, std::move(depois));
    QPainter pintor(this);
    pintor.fillRect(rect(), corFundo_);
    // Decoded at the first paint: the start window maps before it needs it.
    if (const char* recurso = std::exchange(fundoPorDecodificar_, nullptr))
        fundo_ = QPixmap(QString::fromLatin1(recurso));
    // At its own size in the top-left corner, whatever the window's size.
    if (!fundo_.isNull()) pintor.drawPixmap(0, 0, fundo_);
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

void DefinirTexto(QLineEdit* caixa, const QString& texto) {
    caixa->setText(texto);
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
    if (excesso > 0) rotulo->setContentsMargins(0, 0, excesso, 0);
}

}  // namespace velkaro::janelas
