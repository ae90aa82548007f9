// SPDX-License-Identifier: MIT
#include "lugar.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "moldura.h"

namespace velkaro::janelas {
namespace {

// How long a shown window waits for its window manager to state its frame.
constexpr int EsperasPelaMoldura = 20;
constexpr std::chrono::milliseconds IntervaloDeEspera{50};
constexpr std::chrono::milliseconds PausaFinal{300};
// Below this the text of the layouts could no longer be read.
constexpr qreal FatorMinimo = 0.25;

// Qt does not say which device pixels a logical geometry stands for; these
// work it out as Qt 6.4 to 6.8 round (QHighDpi::fromNative and toNative): a
// logical length, position (from the screen's origin, which is the same in
// both) or frame width is the device one times 1 / factor, rounded to the
// nearest, and a device one the logical one times the factor, rounded.
// tests/windows/test_escala.cpp pins that rounding; should Qt change it, that
// test fails first.
//
// Qt's logical value of a device length, position or frame width.
int Logico(int dispositivo, qreal fator) {
    return qRound(dispositivo * (1 / fator));
}
// Qt's device value of a logical length or position.
int NoDispositivo(int logico, qreal fator) {
    return qRound(logico * fator);
}
// The smallest and the largest device value that Qt shows as this logical one.
int MenorDispositivo(int logico, qreal fator) {
    int n = static_cast<int>(std::floor((logico - 0.5) * fator)) - 1;
    while (Logico(n, fator) < logico) ++n;
    return n;
}
int MaiorDispositivo(int logico, qreal fator) {
    int n = static_cast<int>(std::ceil((logico + 0.5) * fator)) + 1;
    while (Logico(n, fator) > logico) --n;
    return n;
}

// One axis of a placement, in logical pixels from the screen's origin.
struct Eixo {
    int inicio;       // the client's
    int comprimento;  // the client's
    int antes;        // the frame's width before the client, and after it
    int depois;
    int inicioDaArea;
    int comprimentoDaArea;
};

// The logical starts of the client, lowest and highest, whose frame lies
// inside the area in device pixels, whichever device values Qt's rounding
// hides; the lowest is above the highest where the frame cannot fit.
std::pair<int, int> Limites(const Eixo& e, qreal fator) {
    // The area lies inside its screen, which starts at device pixel 0.
    const int inicioMaximo = MaiorDispositivo(e.inicioDaArea, fator);
    const int inicioMinimo = std::max(0, MenorDispositivo(e.inicioDaArea, fator));
    const int fimMinimo = inicioMinimo + MenorDispositivo(e.comprimentoDaArea, fator);
    const int minimo = inicioMaximo + std::max(0, MaiorDispositivo(e.antes, fator));
    const int maximo = fimMinimo - NoDispositivo(e.comprimento, fator) -
                       std::max(0, MaiorDispositivo(e.depois, fator));
    int baixo = static_cast<int>(std::floor(minimo / fator)) - 1;
    while (NoDispositivo(baixo, fator) < minimo) ++baixo;
    int alto = static_cast<int>(std::ceil(maximo / fator)) + 1;
    while (NoDispositivo(alto, fator) > maximo) --alto;
    return {baixo, alto};
}

int NoEixo(const Eixo& e, qreal fator) {
    const auto [baixo, alto] = Limites(e, fator);
    if (baixo > alto) return baixo;
    return std::clamp(e.inicio, baixo, alto);
}

bool CabeNoEixo(const Eixo& e, qreal fator) {
    const auto [baixo, alto] = Limites(e, fator);
    return baixo <= alto;
}

std::pair<Eixo, Eixo> Eixos(const QRect& cliente, const QMargins& moldura, const Ecra& ecra) {
    const QRect c = cliente.translated(-ecra.origem);
    const QRect a = ecra.area.translated(-ecra.origem);
    return {{c.x(), c.width(), moldura.left(), moldura.right(), a.x(), a.width()},
            {c.y(), c.height(), moldura.top(), moldura.bottom(), a.y(), a.height()}};
}

// The frame of the program's windows and the screens they are on.
struct Vigia {
    std::vector<QSize> clientes;
    std::function<void()> aoMudar;
    qreal fator = 1;
    // Every window of the program has the same decoration: until a window's
    // own frame is known, the last one seen stands for it.
    QMargins margens;
    QPointer<QObject> ligacoes;  // owns the connections to the screens
    bool porReavaliar = false;
};

Vigia& vigia() {
    static Vigia v;
    return v;
}

bool PlataformaColocaAsJanelas() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

const QScreen* EcraDaJanela(const QWidget& janela, const QRect& cliente) {
    const QScreen* ecra = QGuiApplication::screenAt(cliente.center());
    return ecra ? ecra : janela.screen();
}

// Asked of the platform window, which reads the frame again after every
// configure: the widget's own frame geometry is kept from the first time it
// was asked, and a window manager still framing the window may have answered
// then with an empty frame.
QMargins Margens(const QWidget& janela) {
    const QWindow* nativa = janela.windowHandle();
    return nativa ? nativa->frameMargins() : QMargins();
}

// The factor at which every layout fits each screen that holds a window of
// the program (the primary one while none is shown).
void Reavaliar() {
    auto& v = vigia();
    v.porReavaliar = false;
    if (v.clientes.empty()) return;
    std::vector<const QScreen*> ecras;
    for (const QWidget* janela : QApplication::topLevelWidgets()) {
        if (janela->isVisible() && janela->screen()) ecras.push_back(janela->screen());
    }
    if (ecras.empty() && QGuiApplication::primaryScreen())
        ecras.push_back(QGuiApplication::primaryScreen());
    qreal fator = 1;
    for (const QScreen* ecra : ecras)
        fator = std::min(fator, FatorQueCabe(v.clientes, v.margens, EcraDe(*ecra)));
    if (std::abs(fator - v.fator) < 1e-6) return;
    v.fator = fator;
    if (v.aoMudar) v.aoMudar();
}

// Screens and frames change in bursts; the windows are scaled once the burst
// is over.
void ReavaliarEmBreve() {
    auto& v = vigia();
    if (v.clientes.empty() || std::exchange(v.porReavaliar, true)) return;
    QTimer::singleShot(0, v.ligacoes, &Reavaliar);
}

// A window Qt placed (a dialog), moved the least that puts its whole frame
// inside its screen's area.
void PorDentro(QWidget& janela) {
    QMargins moldura = Margens(janela);
    if (moldura.isNull()) moldura = vigia().margens;
    const QRect cliente = janela.geometry();
    const QRect dentro = DentroDaArea(cliente, moldura, EcraDe(*EcraDaJanela(janela, cliente)));
    if (dentro != cliente) janela.setGeometry(dentro);
}

// After a screen changed, every visible window and dialog is put back inside
// it: a modal dialog out of reach would block every window. Window managers
// do not all do it (openbox does not), and some state the new work area, or
// take a move, only a little later: once now, once after a pause.
void TodasPorDentro() {
    if (PlataformaColocaAsJanelas()) return;
    for (QWidget* janela : QApplication::topLevelWidgets()) {
        const Qt::WindowType tipo = janela->windowType();
        if (!janela->isVisible() || janela->isMinimized() ||
            (tipo != Qt::Window && tipo != Qt::Dialog))
            continue;
        GuardaDoLugar* guarda = nullptr;
        for (QObject* filho : janela->children()) {
            if ((guarda = dynamic_cast<GuardaDoLugar*>(filho))) break;
        }
        if (guarda) {
            guarda->Recolocar();
        } else {
            PorDentro(*janela);
        }
    }
}

void TodasPorDentroEmBreve() {
    QObject* ligacoes = vigia().ligacoes;
    // After the factor, which may resize the windows, is chosen again.
    QTimer::singleShot(0, ligacoes, &TodasPorDentro);
    QTimer::singleShot(PausaFinal, ligacoes, &TodasPorDentro);
}

void VigiarEcra(QScreen* ecra) {
    QObject* ligacoes = vigia().ligacoes;
    for (const auto sinal : {&QScreen::availableGeometryChanged, &QScreen::geometryChanged}) {
        QObject::connect(ecra, sinal, ligacoes, &ReavaliarEmBreve);
        QObject::connect(ecra, sinal, ligacoes, &TodasPorDentroEmBreve);
    }
    QObject::connect(ecra, &QScreen::logicalDotsPerInchChanged, ligacoes, &ReavaliarEmBreve);
    QObject::connect(ecra, &QScreen::physicalDotsPerInchChanged, ligacoes, &ReavaliarEmBreve);
    QObject::connect(ecra, &QScreen::logicalDotsPerInchChanged, ligacoes, &TodasPorDentroEmBreve);
}

}  // namespace

Ecra EcraDe(const QScreen& ecra) {
    return {ecra.availableGeometry(), ecra.devicePixelRatio(), ecra.geometry().topLeft()};
}

QRect DentroDaArea(const QRect& cliente, const QMargins& moldura, const Ecra& ecra) {
    const auto [x, y] = Eixos(cliente, moldura, ecra);
    return {QPoint(NoEixo(x, ecra.fator), NoEixo(y, ecra.fator)) + ecra.origem, cliente.size()};
}

qreal FatorQueCabe(const std::vector<QSize>& clientes, const QMargins& moldura, const Ecra& ecra) {
    const auto cabe = [&](qreal fator) {
        return std::all_of(clientes.begin(), clientes.end(), [&](const QSize& cliente) {
            const QRect escalado(ecra.area.topLeft(), Escalar(cliente, fator));
            const auto [x, y] = Eixos(escalado, moldura, ecra);
            return CabeNoEixo(x, ecra.fator) && CabeNoEixo(y, ecra.fator);
        });
    };
    if (cabe(1)) return 1;
    if (!cabe(FatorMinimo)) return FatorMinimo;
    qreal cabendo = FatorMinimo, naoCabendo = 1;
    while (naoCabendo - cabendo > 1e-4) {
        const qreal meio = (cabendo + naoCabendo) / 2;
        (cabe(meio) ? cabendo : naoCabendo) = meio;
    }
    return cabendo;
}

qreal FatorDasJanelas() {
    return vigia().fator;
}

int Escalar(int pixels, qreal fator) {
    return fator == 1 ? pixels : qRound(pixels * fator);
}

QSize Escalar(const QSize& tamanho, qreal fator) {
    return {Escalar(tamanho.width(), fator), Escalar(tamanho.height(), fator)};
}

QRect Escalar(const QRect& r, qreal fator) {
    const int x = Escalar(r.x(), fator), y = Escalar(r.y(), fator);
    return {x, y, Escalar(r.x() + r.width(), fator) - x, Escalar(r.y() + r.height(), fator) - y};
}

void AjustarAosEcras(std::vector<QSize> clientes, std::function<void()> aoMudar) {
    EsquecerLugares();
    auto& v = vigia();
    v.clientes = std::move(clientes);
    v.aoMudar = std::move(aoMudar);
    v.ligacoes = new QObject(qApp);
    for (QScreen* ecra : QGuiApplication::screens()) VigiarEcra(ecra);
    QObject::connect(qApp, &QGuiApplication::screenAdded, v.ligacoes, [](QScreen* ecra) {
        VigiarEcra(ecra);
        ReavaliarEmBreve();
    });
    QObject::connect(qApp, &QGuiApplication::screenRemoved, v.ligacoes, &ReavaliarEmBreve);
    QObject::connect(qApp, &QGuiApplication::screenRemoved, v.ligacoes, &TodasPorDentroEmBreve);
    QObject::connect(qApp, &QGuiApplication::primaryScreenChanged, v.ligacoes, &ReavaliarEmBreve);
    // Chosen now, before the first window is made at it.
    v.fator = 1;
    const auto mudar = std::exchange(v.aoMudar, nullptr);
    Reavaliar();
    v.aoMudar = mudar;
}

QMargins MargensVistas() {
    return vigia().margens;
}

void EsquecerLugares() {
    auto& v = vigia();
    delete v.ligacoes.data();
    v = Vigia{};
}

std::optional<QRect> SobreAJanela(const QSize& cliente, const QWidget& outra) {
    const QWindow* nativa = outra.windowHandle();
    if (PlataformaColocaAsJanelas() || !outra.isVisible() || !nativa) return std::nullopt;
    const QMargins moldura = Margens(outra).isNull() ? vigia().margens : Margens(outra);
    const QRect sobre = nativa->frameGeometry();
    const QSize exterior = cliente.grownBy(moldura);
    const QPoint canto(sobre.x() + (sobre.width() - exterior.width()) / 2,
                       sobre.y() + (sobre.height() - exterior.height()) / 2);
    const QRect lugar(canto + QPoint(moldura.left(), moldura.top()), cliente);
    return DentroDaArea(lugar, moldura, EcraDe(*EcraDaJanela(outra, sobre)));
}

namespace {

// More than any window manager's frame on any side, in logical pixels (title
// bars are 20 to 80 at the scales desktops use).
constexpr QMargins MolduraMaior(128, 128, 128, 128);

// Whether the frame, not known yet, could change the factor, or where a window
// at this client rectangle is put. The factor only falls, and the room inside
// the area only shrinks, as a frame grows: where no frame and MolduraMaior
// give the same, so does every frame between.
bool MolduraConta(const QWidget& janela, const QRect& cliente, bool colocada) {
    const auto& v = vigia();
    const QScreen* daJanela = EcraDaJanela(janela, cliente);
    const QScreen* primario = QGuiApplication::primaryScreen();
    for (const QScreen* ecra : std::initializer_list<const QScreen*>{
             primario, daJanela != primario ? daJanela : nullptr}) {
        if (!ecra) continue;
        const Ecra e = EcraDe(*ecra);
        if (FatorQueCabe(v.clientes, {}, e) != FatorQueCabe(v.clientes, MolduraMaior, e))
            return true;
    }
    if (!colocada || !daJanela) return false;
    const Ecra e = EcraDe(*daJanela);
    return DentroDaArea(cliente, {}, e) != DentroDaArea(cliente, MolduraMaior, e);
}

}  // namespace

GuardaDoLugar::GuardaDoLugar(QWidget* janela, bool posicaoManual)
    : QObject(janela), janela_(janela), posicaoManual_(posicaoManual) {
    if (!PlataformaColocaAsJanelas()) janela_->installEventFilter(this);
}

bool GuardaDoLugar::MolduraPorSaber() const {
    return MolduraPodeSerPedida() && vigia().margens.isNull();
}

void GuardaDoLugar::PedirMoldura() {
    molduraPedida_ = janelas::PedirMoldura(*janela_);
}

bool GuardaDoLugar::JaMostrada() const {
    return aoEsconder_.has_value() || (janela_->isVisible() && !aPedirMoldura_);
}

void GuardaDoLugar::Recolocar() {
    if (!janela_->isVisible() || PlataformaColocaAsJanelas()) return;
    const QMargins moldura = Margens(*janela_);
    Colocar(janela_->geometry(), moldura.isNull() ? vigia().margens : moldura);
}

bool GuardaDoLugar::eventFilter(QObject* objeto, QEvent* evento) {
    // Shows and hides the program asks for; a window the user minimises keeps
    // its place on its own.
    if (objeto == janela_ && evento->type() == QEvent::WindowStateChange && emColocacao_ &&
        janela_->isMaximized()) {
        // Maximized by the window manager as it maps a window that covers most
        // of the screen (mutter does): the program's windows keep their size.
        QTimer::singleShot(0, this, [this] {
            if (!janela_->isMaximized()) return;
            janela_->setWindowState(janela_->windowState() & ~Qt::WindowMaximized);
            janela_->resize(tamanhoPedido_);
            Recolocar();
        });
    } else if (objeto == janela_ && !evento->spontaneous()) {
        if (evento->type() == QEvent::Show) AoMostrar();
        if (evento->type() == QEvent::Hide) aoEsconder_ = janela_->geometry().topLeft();
    } else if (objeto == janela_->windowHandle() && evento->type() == QEvent::Show) {
        AoMostrarNativa();
    } else if (objeto == janela_->windowHandle() && evento->type() == QEvent::Expose &&
               porAjustar_ && janela_->windowHandle()->isExposed()) {
        AoExpor();
    }
    return false;
}

// Waits for the window manager's answer to the frame asked for, and chooses
// the factor with it.
void GuardaDoLugar::SaberMoldura() {
    aPedirMoldura_ = true;
    if (const std::optional<QMargins> m = MolduraPedida(*janela_)) {
        const qreal f = janela_->devicePixelRatioF();
        vigia().margens = QMargins(Logico(m->left(), f), Logico(m->top(), f), Logico(m->right(), f),
                                   Logico(m->bottom(), f));
        Reavaliar();
    }
    aPedirMoldura_ = false;
}

// Sent before the native window maps. Some window managers move a window that
// comes back (mutter by its title bar's height), so the place it had is set
// again every time; its size is the one it has now, at the windows' factor.
void GuardaDoLugar::AoMostrar() {
    // The first window the program shows: its frame, and with it the factor,
    // is asked of the window manager before it maps, so that it maps once, at
    // its final place and size. Where no frame could change either, it maps
    // without waiting for the answer.
    semEsperar_.reset();
    if (vigia().margens.isNull() && !aoEsconder_) {
        if (!molduraPedida_) PedirMoldura();
        if (molduraPedida_) {
            if (MolduraConta(*janela_, janela_->geometry(), posicaoManual_)) {
                SaberMoldura();
            } else {
                semEsperar_ = janela_->geometry();
            }
        }
    }
    molduraPedida_ = false;
    std::optional<QRect> lugar;
    if (aoEsconder_) lugar = QRect(*aoEsconder_, janela_->size());
    if (!lugar && posicaoManual_) lugar = janela_->geometry();
    if (lugar) Colocar(*lugar, vigia().margens);
    tamanhoPedido_ = janela_->size();
    emColocacao_ = true;
    porAjustar_ = true;
    esperas_ = 0;
    ultimaVista_ = false;
    movida_ = false;
    if (!vigiaExposicao_ && janela_->windowHandle()) {
        janela_->windowHandle()->installEventFilter(this);
        connect(janela_->windowHandle(), &QWindow::screenChanged, this, &ReavaliarEmBreve);
        vigiaExposicao_ = true;
    }
    ReavaliarEmBreve();
}

// Sent after Qt gave the first window its place and size from the command
// line (-qwindowgeometry, -geometry), and before the window maps: whatever
// was asked, the window maps inside the screen, no larger than its area.
void GuardaDoLugar::AoMostrarNativa() {
    QWindow* nativa = janela_->windowHandle();
    const QRect dada = nativa->geometry();
    // A place asked on the command line, where the frame not waited for may
    // count after all.
    if (const auto vista = std::exchange(semEsperar_, std::nullopt);
        vista && dada != *vista && vigia().margens.isNull() && MolduraConta(*janela_, dada, true))
        SaberMoldura();
    const QRect dentro = Conter(dada, vigia().margens);
    if (dentro != dada) nativa->setGeometry(dentro);
}

// Once the window is exposed the window manager has framed it, but it may
// state the frame's size, or settle the window, a little later: until a frame
// is known, look again every interval for a while, and once it is known, look
// once more after a pause. A window with no frame at all (no window manager)
// keeps its place.
void GuardaDoLugar::AoExpor() {
    porAjustar_ = false;
    const QMargins moldura = Margens(*janela_);
    if (!moldura.isNull() && moldura != vigia().margens) {
        // The factor that fits depends on the frame.
        vigia().margens = moldura;
        ReavaliarEmBreve();
    }
    if (ultimaVista_ && movida_) {
        // A window manager that is still taking the window in may drop a
        // move, and Qt then believes the window is where it asked; nor does
        // it ask again for the place it believes the window is at. Ask again,
        // through a place one pixel off.
        const QRect lugar = janela_->geometry();
        janela_->setGeometry(lugar.translated(0, 1));
        janela_->setGeometry(lugar);
    }
    Colocar(janela_->geometry(), moldura);
    if (ultimaVista_ || ++esperas_ >= EsperasPelaMoldura) {
        emColocacao_ = false;
        return;
    }
    ultimaVista_ = !moldura.isNull();
    QTimer::singleShot(ultimaVista_ ? PausaFinal : IntervaloDeEspera, this, [this] {
        if (janela_->isVisible()) AoExpor();
    });
}

// Inside the area; a size other than the one the program gave (asked on the
// command line) no larger than the area either.
QRect GuardaDoLugar::Conter(const QRect& cliente, const QMargins& moldura) const {
    const Ecra ecra = EcraDe(*EcraDaJanela(*janela_, cliente));
    QRect c = cliente;
    if (c.size() != tamanhoPedido_) {
        const QSize maior = ecra.area.size().shrunkBy(moldura).expandedTo(QSize(1, 1));
        c.setSize(c.size().boundedTo(maior));
    }
    return DentroDaArea(c, moldura, ecra);
}

void GuardaDoLugar::Colocar(const QRect& cliente, const QMargins& moldura) {
    const QRect dentro = Conter(cliente, moldura);
    if (janela_->geometry() == dentro) return;
    janela_->setGeometry(dentro);
    movida_ = janela_->isVisible();
}

}  // namespace velkaro::janelas
