// SPDX-License-Identifier: MIT
#include "esquema.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDir>
#include <QPalette>
#include <QSettings>
#include <QStandardPaths>
#include <QStyleHints>
#include <QtGlobal>
#include <algorithm>
#include <array>
#if QT_VERSION >= QT_VERSION_CHECK(6, 10, 0)
#include <QAccessibilityHints>
#endif

namespace velkaro::janelas {
namespace {

// The fifth root of x, 0 < x <= 1, by Newton's method from above, where it
// only decreases: plain arithmetic. The first call of libm's pow would map a
// quarter of a MiB of libm that nothing else the program does at start-up
// needs, and every window's controls measure contrast as they are made.
double RaizQuinta(double x) {
    double y = 1;
    for (;;) {
        const double y4 = y * y * y * y;
        const double seguinte = y - (y4 * y - x) / (5 * y4);
        if (!(seguinte < y)) return y;
        y = seguinte;
    }
}

double Luminancia(const QColor& cor) {
    // sRGB's transfer: ((c + 0.055) / 1.055) to the power 2.4, t² · (t²)^⅕.
    const auto canal = [](double c) {
        if (c <= 0.04045) return c / 12.92;
        const double t = (c + 0.055) / 1.055;
        return t * t * RaizQuinta(t * t);
    };
    return 0.2126 * canal(cor.redF()) + 0.7152 * canal(cor.greenF()) + 0.0722 * canal(cor.blueF());
}

QColor MaisContrastante(const QColor& fundo) {
    const QColor preto(0, 0, 0);
    const QColor branco(255, 255, 255);
    return Contraste(preto, fundo) >= Contraste(branco, fundo) ? preto : branco;
}

// The usual scheme: Qt's own light palette, the one the layouts were drawn
// for, read by the roles the layouts take. Qt's GTK theme gives it for GNOME's
// light themes; a desktop with colours of its own gives another.
bool EsquemaHabitual() {
    struct Habitual {
        QPalette::ColorRole papel;
        QRgb cor;
    };
    constexpr std::array<Habitual, 9> Habituais = {{
        {QPalette::Window, 0xefefef},
        {QPalette::WindowText, 0x000000},
        {QPalette::Dark, 0x9f9f9f},
        {QPalette::Highlight, 0x308cc6},
        {QPalette::HighlightedText, 0xffffff},
        {QPalette::Button, 0xefefef},
        {QPalette::ButtonText, 0x000000},
        {QPalette::Text, 0x000000},
        {QPalette::Base, 0xffffff},
    }};
    const QPalette usada = QApplication::palette();
    return std::all_of(Habituais.begin(), Habituais.end(), [&](const Habitual& h) {
        return (usada.color(QPalette::Active, h.papel).rgb() & 0xffffffu) == h.cor;
    });
}

// "HighContrast", "HighContrastInverse", "Breeze High Contrast"...
bool NomeDeAltoContraste(QString nome) {
    nome.remove(u' ').remove(u'-').remove(u'_');
    return nome.contains(QLatin1String("highcontrast"), Qt::CaseInsensitive);
}

// Whether the settings portal runs; it is not started for this (a desktop with
// a portal has it running by then).
bool PortalAtivo() {
    // Without a session bus libdbus would start one, and leave it running.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return false;
    QDBusConnection sessao = QDBusConnection::sessionBus();
    return sessao.isConnected() && sessao.interface() &&
           sessao.interface()
               ->isServiceRegistered(QStringLiteral("org.freedesktop.portal.Desktop"))
               .value();
}

// One key of the settings portal; only where it runs.
QVariant DoPortal(const QString& grupo, const QString& chave) {
    QDBusMessage pedido = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.portal.Desktop"),
        QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("Read"));
    pedido << grupo << chave;
    const QDBusMessage resposta = QDBusConnection::sessionBus().call(pedido, QDBus::Block, 1000);
    if (resposta.type() != QDBusMessage::ReplyMessage || resposta.arguments().isEmpty()) return {};
    // A variant holding the value, itself in a variant before version 2.
    QVariant valor = resposta.arguments().constFirst();
    while (valor.canConvert<QDBusVariant>() && valor.userType() == qMetaTypeId<QDBusVariant>())
        valor = valor.value<QDBusVariant>().variant();
    return valor;
}

QString DoFicheiro(const QString& relativo, const QString& chave) {
    const QString caminho = QStandardPaths::locate(QStandardPaths::GenericConfigLocation, relativo);
    if (caminho.isEmpty()) return {};
    return QSettings(caminho, QSettings::IniFormat).value(chave).toString();
}

bool PedidoDoAmbiente() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 10, 0)
    if (QGuiApplication::styleHints()->accessibility()->contrastPreference() == Qt::HighContrast)
        return true;
#endif
    if (NomeDeAltoContraste(qEnvironmentVariable("GTK_THEME"))) return true;
    // GNOME: its switch, the portal's own contrast setting (1: more), the theme.
    if (PortalAtivo() &&
        (DoPortal(QStringLiteral("org.gnome.desktop.a11y.interface"),
                  QStringLiteral("high-contrast"))
             .toBool() ||
         DoPortal(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("contrast"))
                 .toUInt() == 1 ||
         NomeDeAltoContraste(
             DoPortal(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("gtk-theme"))
                 .toString())))
        return true;
    for (const char* gtk : {"gtk-3.0/settings.ini", "gtk-4.0/settings.ini"}) {
        if (NomeDeAltoContraste(
                DoFicheiro(QLatin1String(gtk), QStringLiteral("Settings/gtk-theme-name"))))
            return true;
    }
    return NomeDeAltoContraste(
        // QSettings reads an INI file's [General] keys as keys of no group.
        DoFicheiro(QStringLiteral("kdeglobals"), QStringLiteral("ColorScheme")));
}

std::optional<bool>& Pedido() {
    static std::optional<bool> pedido;
    return pedido;
}

}  // namespace

bool AltoContraste() {
    std::optional<bool>& pedido = Pedido();
    if (!pedido) pedido = PedidoDoAmbiente();
    return *pedido;
}

void DefinirAltoContraste(std::optional<bool> pedido) {
    Pedido() = pedido;
}

double Contraste(const QColor& a, const QColor& b) {
    const double la = Luminancia(a);
    const double lb = Luminancia(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor TextoLegivel(const QColor& texto, const QColor& fundo) {
    if (Contraste(texto, fundo) >= 4.5 || (EsquemaHabitual() && !AltoContraste())) return texto;
    return MaisContrastante(fundo);
}

QColor CorDeFoco(const QColor& preferida, const QColor& fundo) {
    return Contraste(preferida, fundo) >= 3.0 ? preferida : MaisContrastante(fundo);
}

}  // namespace velkaro::janelas
