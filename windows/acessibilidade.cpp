// SPDX-License-Identifier: MIT
#include "acessibilidade.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPaintEvent>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextBoundaryFinder>
#include <QVariant>
#include <QtGlobal>
#include <algorithm>
#include <vector>

#include "ativa.h"
#include "esquema.h"
#include "unidades.h"

// Qt 6.8 asks assistive technologies to speak a text; before it, a text is
// spoken by showing a notification that holds it.
#define VELKARO_ANUNCIO_DO_QT (QT_VERSION >= QT_VERSION_CHECK(6, 8, 0))
#if VELKARO_ANUNCIO_DO_QT
#include <QAccessibleAnnouncementEvent>
#endif

namespace velkaro::janelas {
namespace {

// LEFT-TO-RIGHT, RIGHT-TO-LEFT and FIRST STRONG ISOLATE, POP DIRECTIONAL
// ISOLATE.
bool EhMarcaDeIsolamento(QChar c) {
    return c.unicode() >= 0x2066 && c.unicode() <= 0x2069;
}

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
    void paintEvent(QPaintEvent* evento) override {
        QPushButton::paintEvent(evento);
        if (!hasFocus() && !AltoContraste()) return;
        QPainter pintor(this);
        if (AltoContraste()) DesenharContorno(pintor, rect(), palette().color(QPalette::ButtonText));
        if (hasFocus())
            DesenharFoco(pintor, rect().adjusted(2, 2, -2, -2),
                         palette().color(QPalette::ButtonText), palette().color(QPalette::Button));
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

// The text of a one-line box as a screen reader asks for it. Qt's own walks
// past the end of the text looking for the end of the last word or sentence
// and never comes back (6.4 and 6.8 alike), so Orca's word navigation froze
// the program; this one splits the text into its pieces once per question,
// by Qt's boundary finder, and answers from that list.
class CaixaAcessivel final : public QAccessibleWidget,
                             public QAccessibleTextInterface,
                             public QAccessibleEditableTextInterface {
public:
    explicit CaixaAcessivel(QLineEdit* caixa) : QAccessibleWidget(caixa, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType tipo) override {
        if (tipo == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (tipo == QAccessible::EditableTextInterface && !Caixa()->isReadOnly())
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(tipo);
    }

    QAccessible::State state() const override {
        QAccessible::State estado = QAccessibleWidget::state();
        estado.readOnly = Caixa()->isReadOnly();
        estado.editable = !Caixa()->isReadOnly();
        estado.passwordEdit = Caixa()->echoMode() != QLineEdit::Normal;
        estado.selectableText = true;
        return estado;
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return Texto();
        return ParaLeitor(QAccessibleWidget::text(t));
    }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation filtro) const override {
        auto relacoes = QAccessibleWidget::relations(filtro);
        if (!(filtro & QAccessible::Label)) return relacoes;
        const auto rotulos = Caixa()->property("rotuladoPor").value<QObjectList>();
        for (QObject* rotulo : rotulos) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(rotulo);
            const bool ja = std::any_of(relacoes.begin(), relacoes.end(),
                                        [a](const auto& r) { return r.first == a; });
            if (a && !ja) relacoes.append({a, QAccessible::Label});
        }
        return relacoes;
    }
    void setText(QAccessible::Text t, const QString& texto) override {
        if (t == QAccessible::Value && !Caixa()->isReadOnly()) Caixa()->setText(texto);
        else QAccessibleWidget::setText(t, texto);
    }

    // ---- Text ----
    void selection(int indice, int* inicio, int* fim) const override {
        *inicio = *fim = 0;
        if (indice != 0 || !Caixa()->hasSelectedText()) return;
        const int s = Caixa()->selectionStart();
        *inicio = DaCaixa(s);
        *fim = DaCaixa(s + static_cast<int>(Caixa()->selectedText().size()));
    }
    int selectionCount() const override { return Caixa()->hasSelectedText() ? 1 : 0; }
    void addSelection(int inicio, int fim) override { setSelection(0, inicio, fim); }
    void removeSelection(int indice) override {
        if (indice == 0) Caixa()->deselect();
    }
    void setSelection(int indice, int inicio, int fim) override {
        if (indice != 0) return;
        inicio = ParaCaixa(std::clamp(inicio, 0, characterCount()));
        fim = ParaCaixa(std::clamp(fim, 0, characterCount()));
        Caixa()->setSelection(inicio, fim - inicio);
    }
    int cursorPosition() const override { return DaCaixa(Caixa()->cursorPosition()); }
    void setCursorPosition(int posicao) override {
        Caixa()->setCursorPosition(ParaCaixa(std::clamp(posicao, 0, characterCount())));
    }
    QString text(int inicio, int fim) const override {
        const QString t = Texto();
        inicio = std::clamp(inicio, 0, static_cast<int>(t.size()));
        fim = std::clamp(fim, inicio, static_cast<int>(t.size()));
        return t.mid(inicio, fim - inicio);
    }
    int characterCount() const override { return static_cast<int>(Texto().size()); }
    QRect characterRect(int offset) const override {
        if (offset < 0 || offset > characterCount()) return {};
        // Measured in the text drawn, marks and all.
        const QString t = Visivel() ? Caixa()->text() : QString();
        offset = ParaCaixa(offset);
        const QRect conteudo = Conteudo();
        const QFontMetrics metrica(Caixa()->font());
        const int largura = metrica.horizontalAdvance(t);
        int x = conteudo.left();
        if (Caixa()->alignment() & Qt::AlignHCenter)
            x += std::max(0, (conteudo.width() - largura) / 2);
        else if (Caixa()->alignment() & Qt::AlignRight)
            x += std::max(0, conteudo.width() - largura);
        x += metrica.horizontalAdvance(t.left(offset));
        const int w = offset < t.size() ? metrica.horizontalAdvance(t.mid(offset, 1)) : 1;
        const int y = conteudo.top() + (conteudo.height() - metrica.height()) / 2;
        return {Caixa()->mapToGlobal(QPoint(x, y)), QSize(w, metrica.height())};
    }
    int offsetAtPoint(const QPoint& ponto) const override {
        return DaCaixa(Caixa()->cursorPositionAt(Caixa()->mapFromGlobal(ponto)));
    }
    void scrollToSubstring(int inicio, int fim) override {
        setCursorPosition(fim);
        setCursorPosition(inicio);
    }
    QString attributes(int offset, int* inicio, int* fim) const override {
        *inicio = *fim = offset < 0 || offset > characterCount() ? -1 : offset;
        if (*inicio >= 0) {
            *inicio = 0;
            *fim = characterCount();
        }
        return {};
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType tipo, int* inicio,
                             int* fim) const override {
        return Pedaco(offset, tipo, -1, inicio, fim);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType tipo, int* inicio,
                            int* fim) const override {
        return Pedaco(offset, tipo, +1, inicio, fim);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType tipo, int* inicio,
                         int* fim) const override {
        return Pedaco(offset, tipo, 0, inicio, fim);
    }

    // ---- Editable text (the prompts' fields) ----
    void deleteText(int inicio, int fim) override { replaceText(inicio, fim, QString()); }
    void insertText(int offset, const QString& texto) override {
        replaceText(offset, offset, texto);
    }
    void replaceText(int inicio, int fim, const QString& texto) override {
        if (Caixa()->isReadOnly()) return;
        QString t = Caixa()->text();
        inicio = std::clamp(inicio, 0, characterCount());
        fim = ParaCaixa(std::clamp(fim, inicio, characterCount()));
        inicio = ParaCaixa(inicio);
        t.replace(inicio, fim - inicio, texto);
        Caixa()->setText(t);
        Caixa()->setCursorPosition(inicio + static_cast<int>(texto.size()));
    }

private:
    QLineEdit* Caixa() const { return static_cast<QLineEdit*>(widget()); }
    bool Visivel() const { return Caixa()->echoMode() == QLineEdit::Normal; }
    // What a reader gets: the text without the marks that isolate a name on
    // the screen. Offsets are counted in it.
    QString Texto() const { return Visivel() ? ParaLeitor(Caixa()->text()) : QString(); }
    // The box's offset of a reader's offset, and back.
    // The end of the reader's text is just after its last letter, before the
    // marks that close the name.
    int ParaCaixa(int offset) const {
        const QString t = Visivel() ? Caixa()->text() : QString();
        int depoisDoUltimo = 0;
        for (int i = 0, lidos = 0; i < t.size(); ++i) {
            if (EhMarcaDeIsolamento(t[i])) continue;
            if (lidos++ == offset) return i;
            depoisDoUltimo = i + 1;
        }
        return depoisDoUltimo;
    }
    int DaCaixa(int posicao) const {
        const QString t = Visivel() ? Caixa()->text() : QString();
        int lidos = 0;
        for (int i = 0; i < std::min(posicao, static_cast<int>(t.size())); ++i) {
            if (!EhMarcaDeIsolamento(t[i])) ++lidos;
        }
        return lidos;
    }
    QRect Conteudo() const {
        QStyleOptionFrame opcao;
        opcao.initFrom(Caixa());
        opcao.lineWidth = Caixa()->hasFrame() ? Caixa()->style()->pixelMetric(
                                                    QStyle::PM_DefaultFrameWidth, &opcao, Caixa())
                                              : 0;
        return Caixa()
            ->style()
            ->subElementRect(QStyle::SE_LineEditContents, &opcao, Caixa())
            .marginsRemoved(Caixa()->textMargins());
    }

    // The piece of the text of kind `tipo` at `offset`, the one before it
    // (passo -1) or the one after it (+1). -2 stands for the caret, -1 for the
    // end. An offset outside the text is an error (-1, -1); where there is no
    // such piece both ends are the offset. At the end of the text the piece
    // "at" it is the last word or sentence, so that a reader who moved there
    // hears what it moved over, and no character.
    QString Pedaco(int offset, QAccessible::TextBoundaryType tipo, int passo, int* inicio,
                   int* fim) const {
        const QString t = Texto();
        const int n = static_cast<int>(t.size());
        if (offset == -2) offset = cursorPosition();
        if (offset == -1) offset = n;
        if (offset < 0 || offset > n) {
            *inicio = *fim = -1;
            return {};
        }
        const std::vector<int> limites = Limites(t, tipo);  // 0, ..., n
        const int pedacos = static_cast<int>(limites.size()) - 1;
        // The piece holding the offset; at the end, one past the last piece
        // for characters, the last piece for the rest.
        int i = static_cast<int>(std::upper_bound(limites.begin(), limites.end(), offset) -
                                 limites.begin()) -
                1;
        if (offset == n) i = tipo == QAccessible::CharBoundary ? pedacos : pedacos - 1;
        i += passo;
        if (i < 0 || i >= pedacos) {
            *inicio = *fim = offset;
            return {};
        }
        *inicio = limites[static_cast<std::size_t>(i)];
        *fim = limites[static_cast<std::size_t>(i) + 1];
        return t.mid(*inicio, *fim - *inicio);
    }

    // Where the pieces of `t` begin and end, from 0 to its length: one piece
    // for lines, paragraphs and the whole, for the box has one line. A word
    // runs from its start to the next word's start, blanks and marks between
    // included, as AT-SPI defines a word (a GTK field's "Ana " of "Ana
    // Maria"); whatever comes before the first word is a piece of its own. A
    // sentence runs to the next sentence's start in Qt's own boundaries.
    static std::vector<int> Limites(const QString& t, QAccessible::TextBoundaryType tipo) {
        const int n = static_cast<int>(t.size());
        std::vector<int> limites{0};
        if (n == 0) return limites;
        QTextBoundaryFinder::BoundaryType tipoDoQt;
        switch (tipo) {
            case QAccessible::CharBoundary:
                tipoDoQt = QTextBoundaryFinder::Grapheme;
                break;
            case QAccessible::WordBoundary:
                tipoDoQt = QTextBoundaryFinder::Word;
                break;
            case QAccessible::SentenceBoundary:
                tipoDoQt = QTextBoundaryFinder::Sentence;
                break;
            default:
                limites.push_back(n);
                return limites;
        }
        QTextBoundaryFinder procura(tipoDoQt, t);
        // Every step moves forward or gives -1: at most n steps.
        for (int passos = 0; passos <= n; ++passos) {
            const auto p = procura.toNextBoundary();
            if (p <= limites.back() || p > n) break;
            if (tipo == QAccessible::WordBoundary && p < n &&
                !(procura.boundaryReasons() & QTextBoundaryFinder::StartOfItem))
                continue;
            limites.push_back(static_cast<int>(p));
        }
        if (limites.back() != n) limites.push_back(n);
        return limites;
    }
};

// A title over the text that follows it: a heading to a reader, who can jump
// from one to the next.
class TituloAcessivel final : public QAccessibleWidget
#if VELKARO_ANUNCIO_DO_QT
    , public QAccessibleAttributesInterface
#endif
{
public:
    explicit TituloAcessivel(QLabel* rotulo) : QAccessibleWidget(rotulo, QAccessible::Heading) {}
    QString text(QAccessible::Text t) const override {
        QString texto = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && texto.isEmpty())
            texto = static_cast<QLabel*>(widget())->text();
        return ParaLeitor(texto);
    }
#if VELKARO_ANUNCIO_DO_QT
    void* interface_cast(QAccessible::InterfaceType tipo) override {
        if (tipo == QAccessible::AttributesInterface)
            return static_cast<QAccessibleAttributesInterface*>(this);
        return QAccessibleWidget::interface_cast(tipo);
    }
    QList<QAccessible::Attribute> attributeKeys() const override {
        return {QAccessible::Attribute::Level};
    }
    QVariant attributeValue(QAccessible::Attribute chave) const override {
        return chave == QAccessible::Attribute::Level ? QVariant(1) : QVariant();
    }
#endif
};

// Qt tells assistive technologies no dialog is modal; these are.
class DialogoAcessivel final : public QAccessibleWidget {
public:
    DialogoAcessivel(QWidget* dialogo, QAccessible::Role papel) : QAccessibleWidget(dialogo, papel) {}
    QAccessible::State state() const override {
        QAccessible::State estado = QAccessibleWidget::state();
        estado.modal = widget()->isModal() || widget()->windowModality() != Qt::NonModal;
        return estado;
    }
    QString text(QAccessible::Text t) const override {
        // What Qt's own says of a message box: its text is its value.
        if (auto* caixa = qobject_cast<QMessageBox*>(widget())) {
            if (t == QAccessible::Value) return caixa->text();
            if (t == QAccessible::Description) return caixa->informativeText();
        }
        return QAccessibleWidget::text(t);
    }
};

constexpr const char* PropriedadeDeTitulo = "titulo";

// Draws over a dialog's own buttons and field, after they drew themselves:
// the edge and, on the one with the focus, the ring the windows' controls
// have.
class FocoEContorno final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() != QEvent::Paint || pintando_) return false;
        auto* w = static_cast<QWidget*>(objeto);
        pintando_ = true;
        objeto->event(evento);  // the control's own painting, then ours on top
        pintando_ = false;
        const bool botao = qobject_cast<QPushButton*>(w) != nullptr;
        const QColor texto = w->palette().color(botao ? QPalette::ButtonText : QPalette::Text);
        const QColor face = w->palette().color(botao ? QPalette::Button : QPalette::Base);
        const QColor volta = w->window()->palette().color(QPalette::Window);
        QPainter pintor(w);
        DesenharContorno(pintor, w->rect(), CorDeFoco(CorDeFoco(texto, volta), face));
        if (w->hasFocus())
            DesenharFoco(pintor, botao ? w->rect().adjusted(2, 2, -2, -2) : w->rect(), texto, face);
        return true;
    }

private:
    bool pintando_ = false;
};

// The factories are asked class by class, from the object's own up to
// QObject, and the ones installed last first, before Qt's. Widgets without a
// meta-object of their own reach them under their Qt base's name.
QAccessibleInterface* Fabrica(const QString& classe, QObject* objeto) {
    if (!objeto->isWidgetType()) return nullptr;
    auto* w = static_cast<QWidget*>(objeto);
    if (classe == QLatin1String("QLineEdit")) return new CaixaAcessivel(static_cast<QLineEdit*>(w));
    if (classe == QLatin1String("QLabel") && w->property(PropriedadeDeTitulo).toBool())
        return new TituloAcessivel(static_cast<QLabel*>(w));
    if (classe == QLatin1String("QMessageBox"))
        return new DialogoAcessivel(w, QAccessible::AlertMessage);
    if (classe == QLatin1String("QInputDialog") || classe == QLatin1String("QDialog"))
        return new DialogoAcessivel(w, QAccessible::Dialog);
    if (classe != QLatin1String("QWidget")) return nullptr;
#if !VELKARO_ANUNCIO_DO_QT
    if (dynamic_cast<Notificacao*>(w)) return new QAccessibleWidget(w, QAccessible::Notification);
#endif
    if (w->isWindow()) return new QAccessibleWidget(w, QAccessible::Window);
    return nullptr;
}

// Qt's AT-SPI bridge warns of every question about an object that is gone:
// a reader still asks about a closed dialog's controls for a while (146 times
// in one match with Orca 48). The question gets its error reply all the same.
QtMessageHandler tratadorAnterior = nullptr;
void CalarObjetosDesaparecidos(QtMsgType tipo, const QMessageLogContext& contexto,
                               const QString& texto) {
    if (tipo == QtWarningMsg && contexto.category &&
        qstrcmp(contexto.category, "qt.accessibility.atspi") == 0 &&
        texto.startsWith(QLatin1String("Could not find accessible on path:")))
        return;
    if (tratadorAnterior) tratadorAnterior(tipo, contexto, texto);
}

void InstalarFabrica() {
    static const bool instalada = [] {
        QAccessible::installFactory(Fabrica);
        tratadorAnterior = qInstallMessageHandler(CalarObjetosDesaparecidos);
        return true;
    }();
    (void)instalada;
}

}  // namespace

QString ParaLeitor(const QString& texto) {
    QString limpo = texto;
    limpo.removeIf(EhMarcaDeIsolamento);
    return limpo;
}

QPushButton* NovoBotao(QWidget* pai) {
    return new BotaoDeComando(pai);
}

void DesenharFoco(QPainter& pintor, const QRect& rect, const QColor& texto, const QColor& fundo) {
    pintor.save();
    pintor.setRenderHint(QPainter::Antialiasing, false);
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(CorDeFoco(texto, fundo));
    // Two pixels inside the edge, two wide, with the background on both sides.
    const QRect fora = rect.adjusted(2, 2, -2, -2);
    const QRect dentro = fora.adjusted(2, 2, -2, -2);
    QRegion anel = QRegion(fora).subtracted(QRegion(dentro));
    for (const QRect& r : anel) pintor.drawRect(r);
    pintor.restore();
}

void MarcarComoTitulo(QLabel* rotulo) {
    InstalarFabrica();
    rotulo->setProperty(PropriedadeDeTitulo, true);
}

void DesenharContorno(QPainter& pintor, const QRect& rect, const QColor& cor) {
    pintor.save();
    pintor.setRenderHint(QPainter::Antialiasing, false);
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(cor);
    for (const QRect& r : QRegion(rect).subtracted(QRegion(rect.adjusted(1, 1, -1, -1))))
        pintor.drawRect(r);
    pintor.restore();
}

void MostrarFocoEContornos(QDialog& dialogo) {
    auto* filtro = new FocoEContorno(&dialogo);
    for (QWidget* w : dialogo.findChildren<QWidget*>()) {
        if (qobject_cast<QPushButton*>(w) || qobject_cast<QLineEdit*>(w))
            w->installEventFilter(filtro);
    }
}

void RenovarParaLeitores(QWidget& janela) {
    if (!QAccessible::isActive()) return;
    QObjectList objetos{&janela};
    for (QWidget* w : janela.findChildren<QWidget*>()) objetos << w;
    for (QObject* o : objetos) {
        if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(o))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(a));
    }
}

void Rotular(QLineEdit* caixa, std::initializer_list<QLabel*> rotulos) {
    InstalarFabrica();
    QObjectList lista;
    for (QLabel* r : rotulos) lista << r;
    caixa->setProperty("rotuladoPor", QVariant::fromValue(lista));
}

void ExporComoMoldura(QWidget* janela, const QString& nome) {
    InstalarFabrica();
    SeguirJanelaVisivel();
    if (!nome.isEmpty()) janela->setAccessibleName(nome);
}

#if VELKARO_ANUNCIO_DO_QT
// Spoken once, politely: after what the reader is saying, as the throw's own
// controls are read. Nothing stays behind to withdraw.
void Anunciar(QWidget& janela, const QString& texto) {
    InstalarFabrica();
    if (texto.isEmpty()) return;
    QAccessibleAnnouncementEvent anuncio(&janela, ParaLeitor(texto));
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
    const QString dito = ParaLeitor(texto);
    if (aviso->accessibleName() != dito) aviso->setAccessibleName(dito);
    aviso->show();
}
#endif

}  // namespace velkaro::janelas
