// SPDX-License-Identifier: MIT
// The base of the program's four windows: their frame from the layout, the
// work their first frame needs, their handlers and their close button, and
// their layout at the windows' factor.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "unidades.h"

namespace velkaro::janelas {

class GuardaDoLugar;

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
    // Runs `depois` once, as soon as the window's first frame has been drawn,
    // or at the start of the window's first handler if that comes sooner.
    void DepoisDoPrimeiroQuadro(std::function<void()> depois);
    // The first frame's faces and background are ready; that work waits until
    // the window has been asked to map. For the tests.
    bool QuadroPreparado() const { return !facesPorVerificar_ && !fundoPorDecodificar_; }
    // A control at its place in the layout (pixels at factor 1), shown at the
    // windows' factor.
    void Assentar(QWidget* controlo, const QRect& lugar);
    // The window and its controls laid out again at the windows' factor.
    void Reescalar();
    // The windows' factor when the window was made or last laid out.
    qreal Fator() const { return fator_; }
    // The first time it is shown, the window opens centred over that one
    // (where the platform lets the program place windows).
    void AbrirSobre(const QWidget& janela);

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
    // The control that has the focus when the program shows the window; by
    // default the first in tab order.
    void FocoAoMostrar(QWidget* controlo) { focoAoMostrar_ = controlo; }

private:
    struct Lugar {
        QPointer<QWidget> controlo;
        QRect lugar;
        int pixelsDaFonte;
    };
    static void AssentarAoFator(const Lugar& l, qreal fator);
    static void FonteAoFator(const Lugar& l, qreal fator);
    // Whether the window's text had to go smaller.
    bool TextoQueCabe();
    void PrepararQuadro();
    // Runs what waits for the first frame, once.
    void DepoisDoQuadro();

    std::function<void()> depoisDoPrimeiroQuadro_;
    QColor corFundo_;
    const char* fundoPorDecodificar_ = nullptr;
    bool facesPorVerificar_ = true;
    QPixmap fundo_;
    QRect desenho_;  // the client area in the layout, pixels at factor 1
    qreal fator_;
    bool posicaoManual_;
    GuardaDoLugar* guarda_ = nullptr;
    std::vector<Lugar> lugares_;
    QPointer<QWidget> focoAoMostrar_;
};

}  // namespace velkaro::janelas
