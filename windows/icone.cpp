// SPDX-License-Identifier: MIT
#include "icone.h"

#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

#include "velkaro/recursos.h"

namespace velkaro::janelas {
namespace {

// The icon's pictures are read when a window hands them to the desktop and
// are not kept: the desktop keeps its own copy of each window's icon, and the
// program never draws it.
class IconeDosRecursos final : public QIconEngine {
public:
    QPixmap pixmap(const QSize& tamanho, QIcon::Mode, QIcon::State) override {
        // BMPs, which Qt reads itself, named as such: by name alone, Qt would
        // first load every image plugin to ask whether one of them reads it.
        QImageReader leitor(QString::fromLatin1(Escolhida(tamanho).recurso), "bmp");
        leitor.setAutoDetectImageFormat(false);
        QPixmap figura = QPixmap::fromImage(leitor.read());
        const QSize real = actualSize(tamanho, QIcon::Normal, QIcon::Off);
        if (figura.size() != real)
            figura = figura.scaled(real, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return figura;
    }
    // As Qt's own icons of pictures: the picture asked for, never enlarged.
    QSize actualSize(const QSize& tamanho, QIcon::Mode, QIcon::State) override {
        const int lado = Escolhida(tamanho).lado;
        QSize real(lado, lado);
        if (real.width() > tamanho.width() || real.height() > tamanho.height())
            real.scale(tamanho, Qt::KeepAspectRatio);
        return real;
    }
    void paint(QPainter* pintor, const QRect& lugar, QIcon::Mode modo,
               QIcon::State estado) override {
        const qreal razao = pintor->device()->devicePixelRatio();
        pintor->drawPixmap(lugar, pixmap(lugar.size() * razao, modo, estado));
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> tamanhos;
        for (const auto& imagem : recursos::IconeDasJanelas)
            tamanhos << QSize(imagem.lado, imagem.lado);
        return tamanhos;
    }
    QIconEngine* clone() const override { return new IconeDosRecursos; }

private:
    // The smallest picture at least as large as asked for, else the largest.
    static const recursos::ImagemDoIcone& Escolhida(const QSize& tamanho) {
        for (const auto& imagem : recursos::IconeDasJanelas) {
            if (imagem.lado >= tamanho.width() && imagem.lado >= tamanho.height()) return imagem;
        }
        return recursos::IconeDasJanelas.back();
    }
};

}  // namespace

QIcon IconeDoPrograma() {
    return QIcon(new IconeDosRecursos);
}
}  // namespace velkaro::janelas
