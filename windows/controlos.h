// SPDX-License-Identifier: MIT
// The controls of the windows: one layout row in, one Qt widget out, and the
// operations windows use on them (captions, texts, pictures, tab order).
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <initializer_list>
#include <optional>

#include "unidades.h"

namespace velkaro::janelas {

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
    bool titulo = false;        // labels: a heading to assistive technologies
};

// A picture box: takes its picture's size, at the windows' factor, inside its
// border. It keeps the factor it was made or last laid out at, so a throw's
// new picture of the same size costs no more than the picture.
class CaixaDeImagem : public QLabel {
public:
    // At the factor its window is laid out at.
    CaixaDeImagem(QWidget* pai, qreal fator);
    void DefinirImagem(const QPixmap& imagem);
    // The windows' factor changed: the picture is drawn at its new size.
    void Reescalar(qreal fator);

private:
    void Dimensionar();
    qreal fator_;
    QSize tamanho_;  // the picture's, at factor 1, that the box is sized for
};

// The read-only text box of a window. Tab reaches it without selecting its
// text, so that a screen reader reads its value, and it shows a ring while it
// has the focus. Until it is first shown or drawn, its text waits to be laid
// out in its font.
class CaixaSoLeitura final : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    // The width a one-line text may take and still be shown whole.
    qreal LarguraUtil() const;

protected:
    void changeEvent(QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;

private:
    void AssentarFace();

    bool jaMostrada_ = false;
    bool faceAdiada_ = false;  // its text is still laid out in an earlier font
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

// Captions carry no access keys, and none of them holds a '&'.
void DefinirLegenda(QPushButton* botao, const QString& legenda);
QString Legenda(const QPushButton* botao);
void DefinirLegenda(QLabel* rotulo, const QString& legenda);  // always plain text
// A text longer than its box shows its beginning. A text equal to the one
// shown is not set again: laying it out is what a box costs.
void DefinirTexto(QLineEdit* caixa, const QString& texto);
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
