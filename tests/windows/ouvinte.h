// SPDX-License-Identifier: MIT
// Through Qt's platform interface: what a screen reader would be told, for
// the tests that listen to it, and the offscreen screen's size changed while
// the program runs. Where that interface is missing, SEM_PLATAFORMA_PRIVADA()
// says why the test fails.
#pragma once

// Only where Qt's platform headers are there (qt6-base-private-dev).
#ifdef VELKARO_PLATAFORMA_PRIVADA

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <qpa/qplatformnativeinterface.h>

#include <QAccessible>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QScreen>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTest>
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#endif

namespace apoio {

// Qt tells assistive technologies nothing until one switches accessibility
// on, and offscreen none does. While it lives, this switches it on and keeps
// what a screen reader would be told, one line per event.
class Ouvinte {
public:
    Ouvinte() : anterior_(QAccessible::installUpdateHandler(&Ouvir)) {
        Eventos().clear();
        Anunciado().clear();
        Anuncios().clear();
        Plataforma()->setActive(true);
    }
    ~Ouvinte() {
        Plataforma()->setActive(false);
        QAccessible::installUpdateHandler(anterior_);
    }
    Ouvinte(const Ouvinte&) = delete;
    Ouvinte& operator=(const Ouvinte&) = delete;

    static QStringList& Eventos() {
        static QStringList eventos;
        return eventos;
    }
    // The text of the last announcement, whichever way Qt makes it.
    static QString& Anunciado() {
        static QString texto;
        return texto;
    }
    // Every announcement heard, in order.
    static QStringList& Anuncios() {
        static QStringList anuncios;
        return anuncios;
    }

private:
    static QPlatformAccessibility* Plataforma() {
        return QGuiApplicationPrivate::platformIntegration()->accessibility();
    }
    static void Ouvir(QAccessibleEvent* e) {
        QAccessibleInterface* a = e->accessibleInterface();
        const QString nome = a ? a->text(QAccessible::Name) : QString();
        QString tipo;
        QString valor = nome;
        switch (e->type()) {
            case QAccessible::NameChanged:
                tipo = "nome";
                break;
            case QAccessible::ObjectShow:
                tipo = "mostra";
                if (a && a->role() == QAccessible::Notification) {
                    Anunciado() = nome;
                    Anuncios() << nome;
                }
                break;
            case QAccessible::ObjectHide:
                tipo = "esconde";
                break;
            // What a box shows is the business of other tests; here, that it
            // changed, and when.
            case QAccessible::TextInserted:
            case QAccessible::TextRemoved:
                Eventos() << QString("texto %1").arg(e->object()->objectName());
                return;
            case QAccessible::TextUpdated: {
                const auto* u = static_cast<QAccessibleTextUpdateEvent*>(e);
                // A box set to the text it had changed nothing a reader could hear.
                if (u->textRemoved() == u->textInserted()) return;
                Eventos() << QString("texto %1").arg(e->object()->objectName());
                return;
            }
            case QAccessible::TextCaretMoved:
                return;  // the caret of a read-only box tells nothing
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
            // Said by the window it is made for.
            case QAccessible::Announcement:
                Anunciado() = static_cast<QAccessibleAnnouncementEvent*>(e)->message();
                Anuncios() << Anunciado();
                Eventos() << QString("anuncio %1 \"%2\"").arg(nome, Anunciado());
                return;
#endif
            default:
                tipo = QString("evento 0x%1").arg(static_cast<int>(e->type()), 0, 16);
                break;
        }
        Eventos() << QString("%1 %2 \"%3\"")
                         .arg(tipo, e->object() ? e->object()->objectName() : "?", valor);
    }

    QAccessible::UpdateHandler anterior_;
};

// Gives the offscreen platform's one screen a new size, as a display whose
// resolution changes; true once Qt has taken it.
[[nodiscard]] inline bool MudarEcra(const QSize& tamanho) {
    QPlatformNativeInterface* nativa = QGuiApplication::platformNativeInterface();
    using Ler = QJsonObject (*)(QPlatformNativeInterface*);
    using Escrever = void (*)(const QJsonObject&, QPlatformNativeInterface*);
    const auto ler = reinterpret_cast<Ler>(nativa->nativeResourceForIntegration("configuration"));
    const auto escrever =
        reinterpret_cast<Escrever>(nativa->nativeResourceForIntegration("setConfiguration"));
    if (!ler || !escrever) return false;
    QJsonObject configuracao = ler(nativa);
    QJsonArray ecras = configuracao.value(QLatin1String("screens")).toArray();
    if (ecras.size() != 1) return false;
    QJsonObject ecra = ecras.first().toObject();
    ecra.insert(QLatin1String("width"), tamanho.width());
    ecra.insert(QLatin1String("height"), tamanho.height());
    ecras.replace(0, ecra);
    configuracao.insert(QLatin1String("screens"), ecras);
    escrever(configuracao, nativa);
    return QTest::qWaitFor(
        [&] { return QGuiApplication::primaryScreen()->geometry().size() == tamanho; });
}

// The offscreen screen as Qt makes it, also after a test that failed on
// another.
[[nodiscard]] inline bool RestaurarEcra() {
    const QSize inicial(800, 800);
    return QGuiApplication::primaryScreen()->size() == inicial || MudarEcra(inicial);
}

}  // namespace apoio

#else

#include <QtGui/qtguiglobal.h>

#include <QTest>

// Nothing can listen without those headers. Only a Qt built without
// accessibility has nothing to tell; anywhere else what a screen reader is
// told would go unchecked, and that is a failure, not a pass.
#if QT_CONFIG(accessibility)
#define SEM_PLATAFORMA_PRIVADA()                                                     \
    QFAIL(                                                                           \
        "built without Qt's platform headers (qt6-base-private-dev): what a screen " \
        "reader is told cannot be checked")
#else
#define SEM_PLATAFORMA_PRIVADA() QSKIP("Qt was built without accessibility")
#endif

#endif  // VELKARO_PLATAFORMA_PRIVADA
