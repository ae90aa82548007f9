#include "dialogos.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <deque>
#include <limits>
#include <utility>

namespace velkaro::janelas {
namespace {

struct Roteiro {
    std::deque<std::optional<QString>> respostas;  // nullopt: Cancel
    std::size_t mensagens = 0;
    bool responderTudo = false;
    bool soRoteiro = false;
    std::vector<PedidoDeDialogo> pedidos;
    std::size_t semResposta = 0;
    std::size_t respondidosTodos = 0;
};

Roteiro& roteiro() {
    static Roteiro r;
    return r;
}

}  // namespace

void Dialogos::setNextAnswer(std::optional<QString> resposta) {
    roteiro().respostas.push_back(std::move(resposta));
}
void Dialogos::setNextMessageAnswer() {
    ++roteiro().mensagens;
}
void Dialogos::setAnswerAll(bool responder) {
    roteiro().responderTudo = responder;
}
void Dialogos::setScriptedOnly(bool soRoteiro) {
    roteiro().soRoteiro = soRoteiro;
}
void Dialogos::reset() {
    roteiro() = Roteiro{};
}
const std::vector<PedidoDeDialogo>& Dialogos::requests() {
    return roteiro().pedidos;
}
std::size_t Dialogos::unanswered() {
    return roteiro().semResposta;
}
std::size_t Dialogos::answeredAll() {
    return roteiro().respondidosTodos;
}

QString Dialogos::Perguntar(QWidget* pai, const QString& pergunta, const QString& titulo) {
    auto& r = roteiro();
    if (r.responderTudo) {
        ++r.respondidosTodos;
        return QString();
    }
    r.pedidos.push_back({PedidoDeDialogo::Tipo::Entrada, titulo, pergunta, pai});
    if (!r.respostas.empty()) {
        QString texto = r.respostas.front().value_or(QString());
        r.respostas.pop_front();
        return texto;
    }
    if (r.soRoteiro) {
        ++r.semResposta;
        return QString();
    }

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
    if (dialogo.exec() != QDialog::Accepted) return QString();
    return dialogo.textValue();
}

void Dialogos::Mensagem(QWidget* pai, const QString& titulo, const QString& texto) {
    auto& r = roteiro();
    if (r.responderTudo) {
        ++r.respondidosTodos;
        return;
    }
    r.pedidos.push_back({PedidoDeDialogo::Tipo::Mensagem, titulo, texto, pai});
    if (r.mensagens > 0) {
        --r.mensagens;
        return;
    }
    if (r.soRoteiro) {
        ++r.semResposta;
        return;
    }

    QMessageBox caixa(QMessageBox::NoIcon, titulo, texto, QMessageBox::Ok, pai);
    caixa.setTextFormat(Qt::PlainText);
    caixa.exec();
}

}  // namespace velkaro::janelas
