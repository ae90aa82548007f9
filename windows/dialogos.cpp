// SPDX-License-Identifier: MIT
#include "dialogos.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QShowEvent>
#include <deque>
#include <limits>
#include <utility>

#include "lugar.h"
#include "modal.h"

namespace velkaro::janelas {
namespace {

struct Script {
    Dialogs::Mode mode = Dialogs::Mode::Real;
    std::deque<std::optional<QString>> answers;  // nullopt: Cancel
    std::size_t messageAnswers = 0;
    std::vector<DialogRequest> requests;
    std::size_t unanswered = 0;
    std::size_t answeredAll = 0;
};

Script& script() {
    static Script s;
    return s;
}

// Records the request and says whether the dialog is answered without opening:
// in AnswerAll mode, from the queue, or as unanswered in Scripted mode.
bool AnsweredWithoutOpening(Script& s, DialogRequest request, bool queued) {
    if (s.mode == Dialogs::Mode::AnswerAll) {
        ++s.answeredAll;
        return true;
    }
    s.requests.push_back(std::move(request));
    if (queued) return true;
    if (s.mode == Dialogs::Mode::Scripted) {
        ++s.unanswered;
        return true;
    }
    return false;
}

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

void Dialogs::setMode(Mode mode) {
    script().mode = mode;
}
void Dialogs::setNextAnswer(std::optional<QString> answer) {
    script().answers.push_back(std::move(answer));
}
void Dialogs::setNextMessageAnswer() {
    ++script().messageAnswers;
}
void Dialogs::reset() {
    script() = Script{};
}
const std::vector<DialogRequest>& Dialogs::requests() {
    return script().requests;
}
std::size_t Dialogs::unanswered() {
    return script().unanswered;
}
std::size_t Dialogs::answeredAll() {
    return script().answeredAll;
}

QString Dialogs::ask(QWidget* parent, const QString& prompt, const QString& title) {
    auto& s = script();
    const bool queued = s.mode != Mode::AnswerAll && !s.answers.empty();
    if (AnsweredWithoutOpening(s, {DialogRequest::Kind::Input, title, prompt, parent}, queued)) {
        if (!queued) return QString();
        QString text = s.answers.front().value_or(QString());
        s.answers.pop_front();
        return text;
    }

    Centrado<QInputDialog> dialog(parent);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Cancelar"));
    // A name is taken as typed, however long: lift QLineEdit's 32767 limit.
    if (auto* field = dialog.findChild<QLineEdit*>()) {
        field->setMaxLength(std::numeric_limits<int>::max());
    }
    AnunciarModal(dialog);
    if (dialog.exec() != QDialog::Accepted) return QString();
    return dialog.textValue();
}

void Dialogs::tell(QWidget* parent, const QString& title, const QString& text) {
    auto& s = script();
    const bool queued = s.mode != Mode::AnswerAll && s.messageAnswers > 0;
    if (AnsweredWithoutOpening(s, {DialogRequest::Kind::Message, title, text, parent}, queued)) {
        if (queued) --s.messageAnswers;
        return;
    }

    Centrado<QMessageBox> box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    AnunciarModal(box);
    box.exec();
}

}  // namespace velkaro::janelas
