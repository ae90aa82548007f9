// SPDX-License-Identifier: MIT
#include "icone.h"

#include <QImageReader>
#include <QPixmap>

#include "velkaro/recursos.h"

namespace velkaro::janelas {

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
}  // namespace velkaro::janelas
