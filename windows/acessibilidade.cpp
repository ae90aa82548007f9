#include "acessibilidade.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QtGlobal>

// Qt 6.8 asks assistive technologies to speak a text; before it, a text is
// spoken by showing a notification that holds it.
#define VELKARO_ANUNCIO_DO_QT (QT_VERSION >= QT_VERSION_CHECK(6, 8, 0))
#if VELKARO_ANUNCIO_DO_QT
#include <QAccessibleAnnouncementEvent>
#endif

namespace velkaro::janelas {
namespace {

class BotaoDeComando final : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* evento) override {
        if (!ComoEspaco(evento, [this](QKeyEvent* e) { QPushButton::keyPressEvent(e); }))
            QPushButton::keyPressEvent(evento);
    }
    void keyReleaseEvent(QKeyEvent* evento) override {
        if (!ComoEspaco(evento, [this](QKeyEvent* e) { QPushButton::keyReleaseEvent(e); }))
            QPushButton::keyReleaseEvent(evento);
    }

private:
    // QPushButton acts on Return and Enter only as a default button; handing
    // them on as Space gives the focused button the whole of Space's
    // behaviour (down look, pressed and released signals, one click per key).
    template <typename Base>
    static bool ComoEspaco(QKeyEvent* evento, Base base) {
        if (evento->key() != Qt::Key_Return && evento->key() != Qt::Key_Enter) return false;
        QKeyEvent espaco(evento->type(), Qt::Key_Space, evento->modifiers(), QStringLiteral(" "),
                         evento->isAutoRepeat(), static_cast<quint16>(evento->count()));
        base(&espaco);
        evento->setAccepted(espaco.isAccepted());
        return true;
    }
};

#if !VELKARO_ANUNCIO_DO_QT
// Never drawn and never focused: it exists to be announced.
class Notificacao final : public QWidget {
public:
    explicit Notificacao(QWidget* janela) : QWidget(janela) {
        setObjectName(QStringLiteral("Notificacao"));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 0, 0);
        hide();
    }
};
#endif

// Widgets without a meta-object of their own reach the factories under
// "QWidget"; the ones installed last are asked first, before Qt's.
QAccessibleInterface* Fabrica(const QString& classe, QObject* objeto) {
    if (classe != QLatin1String("QWidget") || !objeto->isWidgetType()) return nullptr;
    auto* w = static_cast<QWidget*>(objeto);
#if !VELKARO_ANUNCIO_DO_QT
    if (dynamic_cast<Notificacao*>(w)) return new QAccessibleWidget(w, QAccessible::Notification);
#endif
    if (w->isWindow()) return new QAccessibleWidget(w, QAccessible::Window);
    return nullptr;
}

void InstalarFabrica() {
    static const bool instalada = [] {
        QAccessible::installFactory(Fabrica);
        return true;
    }();
    (void)instalada;
}

}  // namespace

QPushButton* NovoBotao(QWidget* pai) {
    return new BotaoDeComando(pai);
}

void ExporComoMoldura(QWidget* janela, const QString& nome) {
    InstalarFabrica();
    if (!nome.isEmpty()) janela->setAccessibleName(nome);
}

#if VELKARO_ANUNCIO_DO_QT
// Spoken once, politely: after what the reader is saying, as the throw's own
// controls are read. Nothing stays behind to withdraw.
void Anunciar(QWidget& janela, const QString& texto) {
    InstalarFabrica();
    if (texto.isEmpty()) return;
    QAccessibleAnnouncementEvent anuncio(&janela, texto);
    QAccessible::updateAccessibility(&anuncio);
}
#else
void Anunciar(QWidget& janela, const QString& texto) {
    InstalarFabrica();
    auto* aviso = dynamic_cast<Notificacao*>(
        janela.findChild<QWidget*>(QStringLiteral("Notificacao"), Qt::FindDirectChildrenOnly));
    if (!aviso) {
        if (texto.isEmpty()) return;
        aviso = new Notificacao(&janela);
    }
    aviso->hide();
    if (texto.isEmpty()) return;
    if (aviso->accessibleName() != texto) aviso->setAccessibleName(texto);
    aviso->show();
}
#endif

}  // namespace velkaro::janelas
