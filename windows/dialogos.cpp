// SPDX-License-Identifier: MIT
#include "dialogos.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <limits>

#include "acessibilidade.h"
#include "guiao.h"
#include "manipulador.h"
#include "modal.h"
#include "mostradas.h"

namespace velkaro::janelas {

QWidget* JanelaDosDialogos() {
    QWidget* manipulador = JanelaDoManipulador();
    if (manipulador && manipulador->isVisible()) return manipulador;
    if (QWidget* ultima = UltimaVisivel()) return ultima;
    return manipulador;
}

QString CaixaDeEntrada(const QString& pergunta, const QString& titulo) {
    QWidget* pai = JanelaDosDialogos();
    QString resposta;
    if (Guiao::AtenderEntrada({PedidoDeDialogo::Tipo::Entrada, titulo, pergunta, pai}, resposta))
        return resposta;

    QInputDialog dialogo(pai);
    dialogo.setInputMode(QInputDialog::TextInput);
    dialogo.setWindowTitle(titulo);
    dialogo.setLabelText(pergunta);
    dialogo.setOkButtonText(QStringLiteral("OK"));
    dialogo.setCancelButtonText(QStringLiteral("Cancelar"));
    // A name is taken as typed, however long: lift QLineEdit's 32767 limit.
    if (auto* campo = dialogo.findChild<QLineEdit*>()) {
        campo->setMaxLength(std::numeric_limits<int>::max());
    }
    MostrarFocoEContornos(dialogo);
    AnunciarModal(dialogo);
    if (dialogo.exec() != QDialog::Accepted) return QString();
    return dialogo.textValue();
}

void CaixaDeMensagem(const QString& texto) {
    QWidget* pai = JanelaDosDialogos();
    const QString titulo = QStringLiteral("VELKARO");
    if (Guiao::AtenderMensagem({PedidoDeDialogo::Tipo::Mensagem, titulo, texto, pai})) return;

    QMessageBox caixa(QMessageBox::NoIcon, titulo, texto, QMessageBox::Ok, pai);
    caixa.setTextFormat(Qt::PlainText);
    MostrarFocoEContornos(caixa);
    AnunciarModal(caixa);
    caixa.exec();
}

}  // namespace velkaro::janelas
