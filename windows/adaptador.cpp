#include "adaptador.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QLocale>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QShowEvent>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include "dialogos.h"
#include "velkaro/recursos.h"

namespace velkaro::janelas {
namespace {

// The system colours the layouts use, by index, and the palette role that
// plays the same part in the user's colour scheme.
struct CorDoSistema {
    std::uint32_t indice;
    QPalette::ColorRole papel;
};
constexpr std::array<CorDoSistema, 8> CoresDoSistema = {{
    {0x04, QPalette::Window},           // menu
    {0x07, QPalette::WindowText},       // menu text
    {0x08, QPalette::WindowText},       // window text
    {0x0C, QPalette::Dark},             // application workspace
    {0x0D, QPalette::Highlight},        // highlight
    {0x0E, QPalette::HighlightedText},  // highlighted text
    {0x0F, QPalette::Button},           // button face
    {0x12, QPalette::ButtonText},       // button text
}};

// Free stand-ins for the faces the layouts name, best first.
struct Substituta {
    const char* face;
    std::array<const char*, 3> familias;
    bool sempreNegrito;
};
constexpr std::array<Substituta, 5> Substitutas = {{
    {"MS Sans Serif", {"Liberation Sans", "Arimo", "DejaVu Sans"}, false},
    {"Arial Unicode MS", {"Liberation Sans", "Arimo", "DejaVu Sans"}, false},
    {"@Arial Unicode MS", {"Liberation Sans", "Arimo", "DejaVu Sans"}, false},
    {"Script MT Bold", {"Dancing Script", "URW Chancery L", "DejaVu Serif"}, true},
    {"Poor Richard", {"Averia Serif GWF", "Goudy Bookletter 1911", "DejaVu Serif"}, false},
}};

// An image whose compiled-in picture is decoded when it is first needed: shown,
// painted or copied. The game window is built before the start window maps,
// and none of its pictures is needed then.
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

QPointer<QWidget> janelaDoManipulador;
std::vector<QPointer<QWidget>> ordemMostradas;
std::function<void()> fimDoPrograma;

// While a window's handler runs, its dialogs belong to that window.
class ManipuladorEmCurso {
public:
    explicit ManipuladorEmCurso(QWidget* janela) : antes_(janelaDoManipulador) {
        janelaDoManipulador = janela;
    }
    ~ManipuladorEmCurso() { janelaDoManipulador = antes_; }
    ManipuladorEmCurso(const ManipuladorEmCurso&) = delete;
    ManipuladorEmCurso& operator=(const ManipuladorEmCurso&) = delete;

private:
    QPointer<QWidget> antes_;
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

QRect Retangulo(int esquerda, int topo, int largura, int altura) {
    return {Pixels(esquerda), Pixels(topo), Pixels(largura), Pixels(altura)};
}

int PixelsDaFonte(double pontos) {
    return qRound(pontos * 96.0 / 72.0);
}

QColor Cor(CorVB cor) {
    if ((cor & 0xFF000000u) == 0x80000000u) {
        const std::uint32_t indice = cor & 0xFFu;
        for (const auto& s : CoresDoSistema) {
            if (s.indice == indice) return QApplication::palette().color(QPalette::Active, s.papel);
        }
        return QApplication::palette().color(QPalette::Active, QPalette::Window);
    }
    return QColor(static_cast<int>(cor & 0xFFu), static_cast<int>((cor >> 8) & 0xFFu),
                  static_cast<int>((cor >> 16) & 0xFFu));
}

QFont Fonte(const Letra& letra) {
    QFont fonte;
    bool negrito = letra.negrito;
    QStringList familias{QString::fromLatin1(letra.face)};
    for (const auto& s : Substitutas) {
        if (std::strcmp(s.face, letra.face) == 0) {
            familias.clear();
            for (const char* f : s.familias) familias << QString::fromLatin1(f);
            negrito = negrito || s.sempreNegrito;
            break;
        }
    }
    fonte.setFamilies(familias);
    fonte.setPixelSize(PixelsDaFonte(letra.pontos));
    fonte.setWeight(negrito ? QFont::Bold : QFont::Normal);
    fonte.setItalic(false);
    fonte.setUnderline(false);
    fonte.setStrikeOut(false);
    return fonte;
}

// The stand-in of the old default face is a little wider than it: at 8.25 pt
// "JOGADOR  A" would not fit its 65-pixel label, at 7.5 pt it does.
QFont FontePadrao() {
    return Fonte({"MS Sans Serif", 7.5, false});
}

// ---- Controls -------------------------------------------------------------

CaixaDeImagem::CaixaDeImagem(QWidget* pai) : QLabel(pai) {
    setTextFormat(Qt::PlainText);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, Cor(0x8000000Fu));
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
    auto* b = new QPushButton(janela);
    Colocar(b, c);
    b->setAutoDefault(false);
    b->setDefault(false);
    b->setFocusPolicy(Qt::StrongFocus);
    // Captions carry no access keys; a literal '&' is not one either.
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
    const QRect cliente =
        Retangulo(moldura.esquerda, moldura.topo, moldura.largura, moldura.altura);
    if (moldura.posicaoManual) {
        setGeometry(cliente);
    } else {
        resize(cliente.size());
    }
    // An explicitly empty icon must not fall back to the application's.
    setWindowIcon(moldura.icone ? QIcon(QString::fromLatin1(recursos::Icone)) : QIcon());
    fundoPorDecodificar_ = moldura.fundo;
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, corFundo_);
    setPalette(paleta);
}

void Janela::paintEvent(QPaintEvent*) {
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

// ---- Operations -----------------------------------------------------------

void Mostrar(Janela& janela) {
    auto& ordem = ordemMostradas;
    ordem.erase(
        std::remove_if(ordem.begin(), ordem.end(),
                       [&](const QPointer<QWidget>& w) { return w.isNull() || w == &janela; }),
        ordem.end());
    ordem.emplace_back(&janela);
    janela.show();
    janela.raise();
}

void Esconder(Janela& janela) {
    janela.hide();
}

void DefinirLegenda(QPushButton* botao, const QString& legenda) {
    // QPushButton reads '&' as an access key; the captions have none.
    QString texto = legenda;
    texto.replace(u'&', QStringLiteral("&&"));
    botao->setText(texto);
    botao->setProperty("legenda", legenda);
}

QString Legenda(const QPushButton* botao) {
    return botao->property("legenda").toString();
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

QWidget* JanelaDosDialogos() {
    if (janelaDoManipulador && janelaDoManipulador->isVisible()) return janelaDoManipulador;
    for (auto it = ordemMostradas.rbegin(); it != ordemMostradas.rend(); ++it) {
        if (*it && (*it)->isVisible()) return *it;
    }
    return janelaDoManipulador;
}

QString CaixaDeEntrada(const QString& pergunta, const QString& titulo) {
    return Dialogos::Perguntar(JanelaDosDialogos(), pergunta, titulo);
}

void CaixaDeMensagem(const QString& texto) {
    Dialogos::Mensagem(JanelaDosDialogos(), QStringLiteral("VELKARO"), texto);
}

void TerminarPrograma() {
    if (fimDoPrograma) {
        fimDoPrograma();
        return;
    }
    QCoreApplication::exit(0);
}

void DefinirNomeAcessivel(QWidget* controlo, const QString& nome) {
    controlo->setAccessibleName(nome);
}

void QuebrarNaParteVisivel(QLabel* rotulo) {
    const QWidget* janela = rotulo->parentWidget();
    const int excesso = rotulo->geometry().right() + 1 - janela->width();
    if (excesso > 0) rotulo->setContentsMargins(0, 0, excesso, 0);
}

std::string SeparadorDecimal() {
    return U8(QLocale().decimalPoint());
}

void DefinirFimDoPrograma(std::function<void()> fim) {
    fimDoPrograma = std::move(fim);
}

void EsquecerJanelas() {
    ordemMostradas.clear();
    janelaDoManipulador = nullptr;
}

QString Q(const std::string& utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string U8(const QString& texto) {
    return texto.toStdString();
}

}  // namespace velkaro::janelas
