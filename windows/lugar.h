// SPDX-License-Identifier: MIT
// Where a top-level window appears: where it was when it was last hidden
// (where its layout or the platform puts it, the first time), moved if need
// be so that its whole frame lies inside the available area of its screen.
// And how large the program's windows are drawn: where a layout cannot fit
// the screen at the desktop's scale, every window shrinks by one factor.
#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>
#include <optional>
#include <vector>

class QScreen;
class QWidget;

namespace velkaro::janelas {

// A screen as the placement sees it: Qt places windows in logical pixels and
// rounds each length, and each position from the screen's origin, to the
// device's pixels.
struct Ecra {
    QRect area;       // available area, logical pixels
    qreal fator = 1;  // device pixels per logical pixel
    QPoint origem{};  // the screen's top-left corner, the same in both
};
Ecra EcraDe(const QScreen& ecra);

// The client rectangle moved the least distance that puts the whole frame
// (client plus margins) inside the area, to the device pixel, whatever Qt's
// rounding of the area, the frame and the window did. On an axis where the
// frame is longer than the area, the frame starts at the area's edge, or as
// near after it as a logical pixel allows.
QRect DentroDaArea(const QRect& cliente, const QMargins& moldura, const Ecra& ecra);
inline QRect DentroDaArea(const QRect& cliente, const QMargins& moldura, const QRect& area) {
    return DentroDaArea(cliente, moldura, Ecra{area});
}

// The largest factor, at most 1, at which every one of the client sizes
// (logical pixels, at factor 1), scaled as Escalar scales them, fits the
// screen with the frame; never below a quarter.
qreal FatorQueCabe(const std::vector<QSize>& clientes, const QMargins& moldura, const Ecra& ecra);

// The factor the program's windows are drawn at now, beside the desktop's own
// scale: 1 wherever the layouts fit.
qreal FatorDasJanelas();
// Lengths and rectangles of a layout at a factor: every edge is rounded, so
// controls that meet still meet.
int Escalar(int pixels, qreal fator);
QSize Escalar(const QSize& tamanho, qreal fator);
QRect Escalar(const QRect& retangulo, qreal fator);

// Chooses the factor for these client sizes (the layouts', at factor 1) on
// the screens that hold the program's windows, and again whenever a screen
// or the window manager's frame changes; `aoMudar` runs after each change.
void AjustarAosEcras(std::vector<QSize> clientes, std::function<void()> aoMudar);
// The frame of the program's windows, as the window manager last stated it;
// none until a window has been framed. For the tests.
QMargins MargensVistas();
// Back to the start of a run: factor 1, no screen watched, no frame seen.
void EsquecerLugares();

// The client rectangle of a window of this client size whose frame is centred
// over the other window's frame (both framed alike), moved inside the area of
// that window's screen. None where the platform places every window itself
// (Wayland) or while the other window is not on the screen. Window managers
// that honour a program's position leave a dialog where Qt guesses, up to
// 10 px left and 40 px up of centre, where they frame windows after mapping
// them (mutter 48 on X11): dialogs and windows that open over another are
// placed here instead.
std::optional<QRect> SobreAJanela(const QSize& cliente, const QWidget& outra);

// Keeps the place of one top-level window across hide and show. It does
// nothing where the platform places every window itself (Wayland).
class GuardaDoLugar final : public QObject {
public:
    // With a manual position the window opens where its geometry says;
    // otherwise the platform places it the first time.
    GuardaDoLugar(QWidget* janela, bool posicaoManual);
    // Whether the window has been on the screen since it was made.
    bool JaMostrada() const;
    // Puts a window that is on the screen back inside its area, after its
    // size changed.
    void Recolocar();
    // Whether no window's frame is known yet, on X11. Then the window manager
    // can be asked for the frame as soon as the window has its native window
    // (PedirMoldura), and works it out while the controls are made rather
    // than while the window waits to map.
    bool MolduraPorSaber() const;
    void PedirMoldura();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void AoMostrar();
    void SaberMoldura();
    void AoMostrarNativa();
    void AoExpor();
    QRect Conter(const QRect& cliente, const QMargins& moldura) const;
    void Colocar(const QRect& cliente, const QMargins& moldura);

    QWidget* janela_;
    bool posicaoManual_;
    std::optional<QPoint> aoEsconder_;  // the client's corner when last hidden
    bool porAjustar_ = false;           // shown; its frame is not known yet
    bool vigiaExposicao_ = false;
    int esperas_ = 0;             // looks again for a frame not stated yet
    bool ultimaVista_ = false;    // the last look, after the frame was known
    bool movida_ = false;         // moved while on the screen, since it was shown
    bool emColocacao_ = false;    // shown, and still being placed
    QSize tamanhoPedido_;         // the size it was shown at
    bool aPedirMoldura_ = false;  // first shown, and its frame asked for
    bool molduraPedida_ = false;  // asked for, the answer not read yet
    // First shown at this place, its frame asked for and not waited for: no
    // frame could change its factor or place there.
    std::optional<QRect> semEsperar_;
};

}  // namespace velkaro::janelas
