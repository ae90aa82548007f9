// SPDX-License-Identifier: MIT
#include "dialogos.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QInputDialog>
#include <QTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QShowEvent>
#include <limits>

#include "acessibilidade.h"
#include "guiao.h"
#include "lugar.h"
#include "manipulador.h"
#include "modal.h"
#include "mostradas.h"

namespace velkaro::janelas {
namespace {

// A dialog centred over its window, at the size it takes as it is shown (a
// message box sizes itself then), before it is mapped.
template <typename Dialogo>
class Centrado final : public Dialogo {
public:
    using Dialogo::Dialogo;

protected:
    void showEvent(QShowEvent* evento) override {
        Dialogo::showEvent(evento);
        const QWidget* janela = this->parentWidget();
        if (evento->spontaneous() || !janela) return;
        if (const auto lugar = SobreAJanela(this->size(), *janela)) this->setGeometry(*lugar);
    }
};

}  // namespace

QWidget* JanelaDosDialogos() {
    QWidget* manipulador = JanelaDoManipulador();
    if (manipulador && manipulador->isVisible()) return manipulador;
    if (QWidget* ultima = UltimaVisivel()) return ultima;
    return manipulador;
}

namespace {

// When a prompt closes, its window is activated again, and a screen reader
// that hears of that just as the next prompt opens may never say the new one
// (Orca 48: 3 of 20 second prompts). With a reader listening, the next prompt
// waits until a quarter of a second after the last one closed, taking no
// input meanwhile.
QElapsedTimer& DesdeAUltimaPergunta() {
    static QElapsedTimer desde;
    return desde;
}

void DarTempoAoLeitor() {
    constexpr qint64 Pausa = 250;  // ms
    QElapsedTimer& desde = DesdeAUltimaPergunta();
    if (!QAccessible::isActive() || !desde.isValid() || desde.elapsed() >= Pausa) return;
    QEventLoop espera;
    QTimer::singleShot(static_cast<int>(Pausa - desde.elapsed()), &espera, &QEventLoop::quit);
    espera.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace

QString CaixaDeEntrada(const QString& pergunta, const QString& titulo) {
    QWidget* pai = JanelaDosDialogos();
    QString resposta;
    if (Guiao::AtenderEntrada({PedidoDeDialogo::Tipo::Entrada, titulo, pergunta, pai}, resposta))
        return resposta;

    Centrado<QInputDialog> dialogo(pai);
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
    DarTempoAoLeitor();
    const int resultado = dialogo.exec();
    DesdeAUltimaPergunta().start();
    if (resultado != QDialog::Accepted) return QString();
    return dialogo.textValue();
}

void EsquecerUltimaPergunta() {
    DesdeAUltimaPergunta().invalidate();
}

void CaixaDeMensagem(const QString& texto) {
    QWidget* pai = JanelaDosDialogos();
    const QString titulo = QStringLiteral("VELKARO");
    if (Guiao::AtenderMensagem({PedidoDeDialogo::Tipo::Mensagem, titulo, texto, pai})) return;

    Centrado<QMessageBox> caixa(QMessageBox::NoIcon, titulo, texto, QMessageBox::Ok, pai);
    caixa.setTextFormat(Qt::PlainText);
    MostrarFocoEContornos(caixa);
    AnunciarModal(caixa);
    caixa.exec();
}

}  // namespace velkaro::janelas
