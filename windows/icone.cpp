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
        // The smallest picture at least as large as asked for, else the largest.
        const auto* escolhida = &recursos::IconeDasJanelas.back();
        for (const auto& imagem : recursos::IconeDasJanelas) {
            if (imagem.lado >= tamanho.width() && imagem.lado >= tamanho.height()) {
                escolhida = &imagem;
                break;
            }
        }
        // By name, a PNG would first make Qt load every image plugin to ask
        // whether one of them reads PNGs.
        QImageReader leitor(QString::fromLatin1(escolhida->recurso), "png");
        leitor.setAutoDetectImageFormat(false);
        QPixmap figura = QPixmap::fromImage(leitor.read());
        if (figura.size() != tamanho)
            figura = figura.scaled(tamanho, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return figura;
    }
    void paint(QPainter* pintor, const QRect& lugar, QIcon::Mode modo,
               QIcon::State estado) override {
        pintor->drawPixmap(lugar, pixmap(lugar.size(), modo, estado));
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> tamanhos;
        for (const auto& imagem : recursos::IconeDasJanelas)
            tamanhos << QSize(imagem.lado, imagem.lado);
        return tamanhos;
    }
    QIconEngine* clone() const override { return new IconeDosRecursos; }
};

}  // namespace

QIcon IconeDoPrograma() {
    return QIcon(new IconeDosRecursos);
}
}  // namespace velkaro::janelas
