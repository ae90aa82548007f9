// The controls of the windows: one layout row in, one Qt widget out; the
// window base class; and the operations windows use on controls (captions,
// texts, picture copy).
#pragma once

#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

#include "sessao.h"
#include "unidades.h"
#include "velkaro/texto.h"

namespace velkaro::janelas {

class GuardaDoLugar;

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
    QString nomeAcessivel{};      // where the caption does not tell it from another window
};

// A top-level window of the program. Created once, never destroyed while the
// program runs; the title bar's close button runs AoFechar().
class Janela : public QWidget {
public:
    explicit Janela(const Moldura& moldura);
    // The load step; windows without one keep this.
    virtual void Carregar() {}
    // Runs `depois` once, as soon as the window's first frame has been drawn.
    void DepoisDoPrimeiroQuadro(std::function<void()> depois);
    // The first frame's faces and background are ready; that work waits until
    // the window has been asked to map.
    bool QuadroPreparado() const { return !facesPorVerificar_ && !fundoPorDecodificar_; }
    // A control at its place in the layout (pixels at factor 1), shown at the
    // windows' factor.
    void Assentar(QWidget* controlo, const QRect& lugar);
    // The window and its controls laid out again at the windows' factor.
    void Reescalar();

protected:
    // What the title bar's close button does; by default the window only hides.
    virtual void AoFechar() { hide(); }
    void showEvent(QShowEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    // A button's click runs the handler; dialogs opened by it are parented to
    // this window.
    void AoClicar(QPushButton* botao, std::function<void()> manipulador);

private:
    struct Lugar {
        QPointer<QWidget> controlo;
        QRect lugar;
        int pixelsDaFonte;
    };
    static void AssentarAoFator(const Lugar& l, qreal fator);
    void PrepararQuadro();

    std::function<void()> depoisDoPrimeiroQuadro_;
    QColor corFundo_;
    const char* fundoPorDecodificar_ = nullptr;
    bool facesPorVerificar_ = true;
    QPixmap fundo_;
    QRect desenho_;  // the client area in the layout, pixels at factor 1
    bool posicaoManual_;
    GuardaDoLugar* guarda_ = nullptr;
    std::vector<Lugar> lugares_;
};

// The program icon at every size the windows offer the desktop, read from
// PNGs by Qt's own reader. The windows that carry it take it from the
// application.
QIcon IconeDoPrograma();

// Captions carry no access keys, and none of them holds a '&'.
void DefinirLegenda(QPushButton* botao, const QString& legenda);
QString Legenda(const QPushButton* botao);
void DefinirLegenda(QLabel* rotulo, const QString& legenda);  // always plain text
// A text longer than its box shows its beginning. A text equal to the one
// shown is not set again: laying it out is what a box costs.
void DefinirTexto(QLineEdit* caixa, const QString& texto);
// A player's name inside the program's own text, `antes` + name + `depois`,
// drawn as NomeParaMostrar gives it. The label keeps to one line: where the
// whole does not fit, the name ends in an ellipsis; the whole text is the
// label's accessible name and, up to half the screen's width, its tooltip.
void DefinirLegenda(QLabel* rotulo, const QString& antes, const Texto& nome,
                    const QString& depois = {});
// A box showing a player's name alone, drawn and shortened as a label's is.
// The box remembers the last names it showed, so showing one again costs
// nothing that grows with its length.
void DefinirTexto(QLineEdit* caixa, const Texto& nome);
// A player's name as a screen reader hears it in the program's sentences:
// drawn as in a label, and whole up to the width of a name's tooltip; the
// empty text for a blank name. The last names are remembered, so naming one
// again costs nothing that grows with it.
QString NomeDito(const Texto& nome);
// The picture of an image (an element of a hidden image array) becomes the
// picture of a picture box.
void CopiarImagem(QLabel* origem, CaixaDeImagem* destino);
// What a screen reader announces for a control; a screen reader hears of it
// only when it changes.
void DefinirNomeAcessivel(QWidget* controlo, const QString& nome);
// A label that reaches past its window's right edge keeps its rectangle but
// wraps its text inside the part that can be seen.
void QuebrarNaParteVisivel(QLabel* rotulo);

}  // namespace velkaro::janelas
