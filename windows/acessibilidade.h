// SPDX-License-Identifier: MIT
// What keyboard and screen-reader users get beyond Qt's defaults: push
// buttons that Return and Enter click, windows that assistive technologies
// see as frames with names of their own, and announcements of what a click
// changed.
#pragma once

#include <QColor>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QWidget>
#include <initializer_list>

namespace velkaro::janelas {

// A text as assistive technologies get it: without the marks that isolate a
// name's direction on the screen (U+2066 to U+2069), which readers would
// speak or pass to braille.
QString ParaLeitor(const QString& texto);

// A push button that Return and keypad Enter click as Space does: pressed
// while the key is down, clicked when it comes up, auto-repeat ignored. It is
// no default button, so Enter in a dialog still means that dialog's OK.
QPushButton* NovoBotao(QWidget* pai);

// The ring that shows which control has the focus, from the moment its
// window opens: two pixels wide, inside `rect`, in `texto` (the control's
// own text colour) where that contrasts at least 3:1 with `fundo`, the colour
// on both sides of it, else in black or white.
void DesenharFoco(QPainter& pintor, const QRect& rect, const QColor& texto, const QColor& fundo);

// A label that titles the text below it: a heading to assistive technologies.
// Before anything asks about the label, for Qt keeps what it was first told.
void MarcarComoTitulo(QLabel* rotulo);

// A control's edge, one pixel wide just inside `rect`, in `cor`: a colour
// that contrasts at least 3:1 with what lies on both sides of it.
void DesenharContorno(QPainter& pintor, const QRect& rect, const QColor& cor);

// A dialog's buttons and field show their edges at 3:1 or more and the focus
// as the windows' controls do.
void MostrarFocoEContornos(QDialog& dialogo);

// Before a hidden window is shown again: assistive technologies get its
// controls anew. AT-SPI readers keep what they were told of a hidden window,
// also that it was not visible, and Qt tells them only that it is showing
// again: Orca then found the game window "not showing and visible" and
// flat review read nothing. Renewed, every object is asked afresh.
void RenovarParaLeitores(QWidget& janela);

// The labels that name a box, for assistive technologies (labelled-by).
void Rotular(QLineEdit* caixa, std::initializer_list<QLabel*> rotulos);

// Qt shows a plain top-level widget as a client area ("filler" over AT-SPI);
// this one is shown as a frame. A non-empty `nome` is what a screen reader
// calls it, where its caption does not tell it from another window; the
// caption itself stays.
void ExporComoMoldura(QWidget* janela, const QString& nome);

// A screen reader says `texto` now, wherever the focus is. With Qt 6.8 and
// later it is an announcement of the window's; before, the window's
// notification takes it and appears anew (AT-SPI readers speak a notification
// when it appears), and is never drawn. The empty text withdraws the last one
// where one stays.
void Anunciar(QWidget& janela, const QString& texto);

}  // namespace velkaro::janelas
