// The adapter over Qt Widgets: the only code that turns layout values (twips,
// points, &H..& colours, font names) into Qt calls, and the few operations the
// windows use on one another (show, hide, captions, texts, picture copy,
// dialogs, end of the program).
#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

namespace velkaro::janelas {

// ---- Units ----------------------------------------------------------------

// Layouts are in twips; 15 twips make one logical pixel.
constexpr int Pixels(int twips) {
    return twips / 15;
}
QRect Retangulo(int esquerda, int topo, int largura, int altura);  // twips in, pixels out

// Point sizes at 96 dots per inch; Qt scales logical pixels with the desktop.
int PixelsDaFonte(double pontos);

// &H00BBGGRR& is a fixed colour; &H800000nn& is system colour nn, taken from
// the user's palette.
using CorVB = std::uint32_t;
QColor Cor(CorVB cor);

// A font as a layout names it. The face is mapped to a free stand-in.
struct Letra {
    const char* face;
    double pontos;
    bool negrito;
};
QFont Fonte(const Letra& letra);

// Values the layouts share. The font of every push button but one:
inline constexpr Letra Negrito8{"MS Sans Serif", 8.25, true};
inline constexpr CorVB Branco = 0x00FFFFFFu;
inline constexpr CorVB Preto = 0x00000000u;
// System colours, by their index in the user's palette.
inline constexpr CorVB AreaDeTrabalho = 0x8000000Cu;  // application workspace
inline constexpr CorVB Realce = 0x8000000Du;          // highlight
inline constexpr CorVB TextoRealcado = 0x8000000Eu;   // highlighted text
inline constexpr CorVB TextoDeBotao = 0x80000012u;    // button text
// Controls that name no font: the stand-in of the old platform's default
// face, at the size at which the layouts' texts fit their rectangles.
QFont FontePadrao();

// ---- Controls -------------------------------------------------------------

enum class Alinhamento { Esquerda, Centro };

// One row of a window's layout table. Positions and sizes in twips.
struct Controlo {
    const char* nome = "";
    QString legenda{};  // caption or initial text
    int esquerda = 0;
    int topo = 0;
    int largura = 0;
    int altura = 0;
    std::optional<Letra> fonte{};  // none: FontePadrao()
    std::optional<CorVB> corTexto{};
    std::optional<CorVB> corFundo{};
    QString dica{};  // tooltip (fixed texts only)
    Alinhamento alinhamento = Alinhamento::Esquerda;
    bool borda = false;         // labels: single-line border
    bool transparente = false;  // labels: the window's picture shows through
    bool paragemDeTab = true;   // text boxes
    QString nomeAcessivel{};    // for controls whose caption does not say what they are
};

// A picture box: takes its picture's size inside its border.
class CaixaDeImagem : public QLabel {
public:
    explicit CaixaDeImagem(QWidget* pai);
    void DefinirImagem(const QPixmap& imagem);
};

class Janela;
QLabel* Rotulo(Janela* janela, const Controlo& c);
QPushButton* Botao(Janela* janela, const Controlo& c);
QLineEdit* CaixaDeTexto(Janela* janela, const Controlo& c);
CaixaDeImagem* CaixaDeImagemVazia(Janela* janela, const Controlo& c);
// An image control showing a compiled-in picture; stretched to its size or
// kept at the picture's size; hidden images only hold a picture. The picture
// is decoded when the image is first shown, painted or copied.
enum class Esticar { Nao, Sim };
enum class Visivel { Nao, Sim };
QLabel* Imagem(Janela* janela, const Controlo& c, const char* recurso, Esticar esticar,
               Visivel visivel);

// Keyboard order: the focusable controls in their layout's tab order.
void OrdemDeTabulacao(std::initializer_list<QWidget*> controlos);

// ---- Windows --------------------------------------------------------------

struct Moldura {
    QString legenda{};
    int esquerda = 0;  // client area, twips from the screen's top-left corner
    int topo = 0;
    int largura = 0;
    int altura = 0;
    bool posicaoManual = true;  // false: the platform places the window
    CorVB corFundo = 0;
    const char* fundo = nullptr;  // background picture, drawn at its own size top-left
    bool icone = true;            // false: explicitly no icon
};

// A top-level window of the program. Created once, never destroyed while the
// program runs; the title bar's close button runs AoFechar().
class Janela : public QWidget {
public:
    explicit Janela(const Moldura& moldura);
    // The load step; windows without one keep this.
    virtual void Carregar() {}

protected:
    // What the title bar's close button does; by default the window only hides.
    virtual void AoFechar() { hide(); }
    void paintEvent(QPaintEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    // A button's click runs the handler; dialogs opened by it are parented to
    // this window.
    void AoClicar(QPushButton* botao, std::function<void()> manipulador);

private:
    QColor corFundo_;
    const char* fundoPorDecodificar_ = nullptr;
    QPixmap fundo_;
};

// ---- Operations the windows use --------------------------------------------

void Mostrar(Janela& janela);
void Esconder(Janela& janela);
void DefinirLegenda(QPushButton* botao, const QString& legenda);
QString Legenda(const QPushButton* botao);
void DefinirLegenda(QLabel* rotulo, const QString& legenda);  // always plain text
void DefinirTexto(QLineEdit* caixa, const QString& texto);
// The picture of an image (an element of a hidden image array) becomes the
// picture of a picture box.
void CopiarImagem(QLabel* origem, CaixaDeImagem* destino);
// Modal text input; a cancelled dialog gives the empty text.
QString CaixaDeEntrada(const QString& pergunta, const QString& titulo);
// Modal message with one OK button, titled with the program's name.
void CaixaDeMensagem(const QString& texto);
// Ends the program at once.
void TerminarPrograma();
// What a screen reader announces for a control.
void DefinirNomeAcessivel(QWidget* controlo, const QString& nome);
// A label that reaches past its window's right edge keeps its rectangle but
// wraps its text inside the part that can be seen.
void QuebrarNaParteVisivel(QLabel* rotulo);
// The user's decimal separator, in UTF-8, for the frequencies.
std::string SeparadorDecimal();

// Texts of the match logic are UTF-8.
QString Q(const std::string& utf8);
std::string U8(const QString& texto);

// The window a dialog belongs to: the one whose handler is running, if it is
// visible, else the visible window shown last.
QWidget* JanelaDosDialogos();
// Forget every window (the registry destroys them).
void EsquecerJanelas();
// What "end of the program" does; tests put a recorder here.
void DefinirFimDoPrograma(std::function<void()> fim);

}  // namespace velkaro::janelas
