// Where a top-level window appears: where it was when it was last hidden
// (where its layout or the platform puts it, the first time), moved if need
// be so that its whole frame lies inside the available area of its screen.
#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <optional>

class QWidget;

namespace velkaro::janelas {

// The client rectangle moved the least distance that puts the whole frame
// (client plus margins) inside the area. On an axis where the frame is longer
// than the area, the frame starts where the area does.
QRect DentroDaArea(const QRect& cliente, const QMargins& moldura, const QRect& area);

// Keeps the place of one top-level window across hide and show. It does
// nothing where the platform places every window itself (Wayland).
class GuardaDoLugar final : public QObject {
public:
    // With a manual position the window opens where its geometry says;
    // otherwise the platform places it the first time.
    GuardaDoLugar(QWidget* janela, bool posicaoManual);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void AoMostrar();
    void AoExpor();
    void Colocar(const QRect& cliente, const QMargins& moldura);

    QWidget* janela_;
    bool posicaoManual_;
    std::optional<QRect> aoEsconder_;  // the client area when last hidden
    bool porAjustar_ = false;          // shown; its frame is not known yet
    bool vigiaExposicao_ = false;
    int esperas_ = 0;           // looks again for a frame not stated yet
    bool ultimaVista_ = false;  // the last look, after the frame was known
    bool movida_ = false;       // moved while on the screen, since it was shown
};

}  // namespace velkaro::janelas
