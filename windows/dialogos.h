// SPDX-License-Identifier: MIT
// The seam of the two modal dialogs. In the real mode the Qt dialogs open;
// tests and the soak run script the answers here instead.
#pragma once

#include <QString>
#include <QWidget>
#include <cstddef>
#include <optional>
#include <vector>

namespace velkaro::janelas {

struct DialogRequest {
    enum class Kind { Input, Message };
    Kind kind;
    QString title;
    QString text;  // prompt or message
    const QWidget* parent;
};

class Dialogs {
public:
    enum class Mode {
        // The Qt dialogs open, unless an answer is queued.
        Real,
        // Every dialog is recorded in requests() and takes the next queued
        // answer; one with none queued is counted in unanswered() and answered
        // as AnswerAll does instead of blocking.
        Scripted,
        // Every dialog is answered (input with the empty text, message with
        // OK) and only counted, not recorded: for long unattended runs.
        AnswerAll,
    };
    static void setMode(Mode mode);
    // The next input dialog returns this text; std::nullopt acts as Cancel.
    static void setNextAnswer(std::optional<QString> answer);
    // The next message box is answered with OK.
    static void setNextMessageAnswer();
    // Real mode, nothing queued, nothing recorded.
    static void reset();

    static const std::vector<DialogRequest>& requests();
    static std::size_t unanswered();
    static std::size_t answeredAll();

    // Used by the session.
    static QString ask(QWidget* parent, const QString& prompt, const QString& title);
    static void tell(QWidget* parent, const QString& title, const QString& text);
};

}  // namespace velkaro::janelas
