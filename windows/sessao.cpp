#include "sessao.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "dialogos.h"

namespace velkaro::janelas {
namespace {

QPointer<QWidget> janelaDoManipulador;
std::vector<QPointer<QWidget>> ordemMostradas;
std::function<void()> fimDoPrograma;
std::function<void()> antesDoProximoManipulador;

// The X server's DestroyNotify event, as the protocol lays it out.
struct DestruicaoX {
    std::uint8_t tipo;
    std::uint8_t nada;
    std::uint16_t sequencia;
    std::uint32_t evento;  // the window whose structure is watched
    std::uint32_t janela;  // the window destroyed
};
constexpr std::uint8_t DestroyNotify = 17;

// Qt forgets a native window before it destroys it; one it still holds was
// destroyed by someone else.
void AoSerDestruida(QWidget* janela) {
    QWindow* nativa = janela->windowHandle();
    janela->close();
    if (!nativa || !nativa->handle()) return;
    const bool visivel = janela->isVisible();
    if (visivel) janela->hide();
    nativa->destroy();
    if (visivel) janela->show();
}

class VigiaDeDestruicoes final : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& tipo, void* mensagem, qintptr*) override {
        if (tipo != "xcb_generic_event_t") return false;
        DestruicaoX e;
        std::memcpy(&e, mensagem, sizeof e);
        if ((e.tipo & 0x7F) != DestroyNotify || e.evento != e.janela) return false;
        for (QWidget* janela : QApplication::topLevelWidgets()) {
            const QWindow* nativa = janela->windowHandle();
            if (!nativa || !nativa->handle() || nativa->winId() != e.janela) continue;
            // After the event, so that Qt has seen it too.
            QTimer::singleShot(0, janela, [janela] { AoSerDestruida(janela); });
        }
        return false;
    }
};

}  // namespace

void VigiarJanelasDestruidas() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    static VigiaDeDestruicoes vigia;
    QCoreApplication::instance()->installNativeEventFilter(&vigia);
}

void Mostrar(QWidget& janela) {
    auto& ordem = ordemMostradas;
    ordem.erase(
        std::remove_if(ordem.begin(), ordem.end(),
                       [&](const QPointer<QWidget>& w) { return w.isNull() || w == &janela; }),
        ordem.end());
    ordem.emplace_back(&janela);
    janela.show();
    janela.raise();
}

void Esconder(QWidget& janela) {
    janela.hide();
}

ManipuladorEmCurso::ManipuladorEmCurso(QWidget* janela) : antes_(janelaDoManipulador) {
    if (auto antes = std::exchange(antesDoProximoManipulador, nullptr)) antes();
    janelaDoManipulador = janela;
}

ManipuladorEmCurso::~ManipuladorEmCurso() {
    janelaDoManipulador = antes_;
}

QWidget* JanelaDosDialogos() {
    if (janelaDoManipulador && janelaDoManipulador->isVisible()) return janelaDoManipulador;
    for (auto it = ordemMostradas.rbegin(); it != ordemMostradas.rend(); ++it) {
        if (*it && (*it)->isVisible()) return *it;
    }
    return janelaDoManipulador;
}

QString CaixaDeEntrada(const QString& pergunta, const QString& titulo) {
    return Dialogs::ask(JanelaDosDialogos(), pergunta, titulo);
}

void CaixaDeMensagem(const QString& texto) {
    Dialogs::tell(JanelaDosDialogos(), QStringLiteral("VELKARO"), texto);
}

void TerminarPrograma() {
    if (fimDoPrograma) {
        fimDoPrograma();
        return;
    }
    QCoreApplication::exit(0);
}

void DefinirFimDoPrograma(std::function<void()> fim) {
    fimDoPrograma = std::move(fim);
}

void AntesDoProximoManipulador(std::function<void()> antes) {
    antesDoProximoManipulador = std::move(antes);
}

void EsquecerJanelas() {
    antesDoProximoManipulador = nullptr;
    ordemMostradas.clear();
    janelaDoManipulador = nullptr;
}

}  // namespace velkaro::janelas
