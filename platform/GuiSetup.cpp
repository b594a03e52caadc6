#include "platform/GuiSetup.h"

#include <QApplication>
#include <QBuffer>
#include <QFontDatabase>
#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStringList>
#include <QWidget>

#include <dlfcn.h>
#include <functional>
#include <system_error>

namespace zen {

namespace {

// An icon that asks `style` for its standard icon `which` the first time it
// is drawn or measured.
class DeferredStandardIcon : public QIconEngine {
public:
    DeferredStandardIcon(QStyle* style, QStyle::StandardPixmap which)
        : style_(style), which_(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return Icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    bool isNull() override { return Icon().isNull(); }
    QString key() const override { return QStringLiteral("DeferredStandardIcon"); }
    QIconEngine* clone() const override {
        auto* copy = new DeferredStandardIcon(style_, which_);
        copy->icon_ = icon_;
        copy->made_ = made_;
        return copy;
    }

private:
    const QIcon& Icon() {
        if (!made_ && style_) {
            icon_ = style_->standardIcon(which_);
            made_ = true;
        }
        return icon_;
    }

    QPointer<QStyle> style_;
    QStyle::StandardPixmap which_;
    QIcon icon_;
    bool made_ = false;
};

// The application's usual style, with the menu bar's extension icon read
// when first drawn.
class WidgetStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (which == SP_ToolBarHorizontalExtensionButton && !option)
            return QIcon(new DeferredStandardIcon(baseStyle(), which));
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

} // namespace

void InstallWidgetStyle() { QApplication::setStyle(new WidgetStyle); }

QString SansFace() {
    static const QString face = [] {
        InstallFontSubstitutions();
        const QStringList installed = QFontDatabase::families();
        // The substitutes are kept in lower case: the family as installed.
        for (const QString& f : QFont::substitutes(QStringLiteral("MS Sans Serif")))
            for (const QString& family : installed)
                if (family.compare(f, Qt::CaseInsensitive) == 0)
                    return family;
        return QStringLiteral("MS Sans Serif");
    }();
    return face;
}

void InstallFontSubstitutions() {
    QFont::insertSubstitution(QStringLiteral("COURIER NEW"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitutions(
        QStringLiteral("MS Sans Serif"),
        QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    // DejaVu Sans: a wide sans face of proportions close to Verdana's.
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
}

namespace {

// Runs `work` on a thread of its own; where the system has no thread to
// give, runs it here and now (the load is then made before it is needed
// rather than beside other work).
std::thread Beside(std::function<void()> work) {
    try {
        return std::thread(work);
    } catch (const std::system_error&) {
        work();
        return std::thread();
    }
}

} // namespace

FontConfigRead::FontConfigRead() {
    auto read = [] {
        // The library is one the toolkit's GUI library is linked with, so it
        // is loaded by now; the toolkit's own first call of this function
        // returns at once once it has run.
        using Init = int (*)();
        if (auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit")))
            init();
    };
    try {
        read_ = std::async(std::launch::async, read).share();
    } catch (const std::system_error&) {
        read();
    }
}

void FontConfigRead::Wait() const {
    if (read_.valid())
        read_.wait();
}

ToolkitLoad::ToolkitLoad(const FontConfigRead* config)
    : fonts_(Beside([config] {
          if (config)
              config->Wait();
          // The list of families is made under the toolkit's font lock, which
          // the main thread's first text measure waits on; asked for first,
          // the font system's configuration is read once, not by both
          // threads at the same time.
          QFontDatabase::families();
      })),
      imageFormats_(Beside([] {
          // A picture read asks every image-format plugin whether it reads
          // it, loading each; a small picture read here loads them all.
          QBuffer picture;
          picture.open(QIODevice::ReadWrite);
          QImage(1, 1, QImage::Format_RGB32).save(&picture, "PNG");
          picture.seek(0);
          QImageReader(&picture, "PNG").read();
      })) {}

ToolkitLoad::~ToolkitLoad() {
    if (fonts_.joinable())
        fonts_.join();
    if (imageFormats_.joinable())
        imageFormats_.join();
}

QFont DesignFont(const QString& face, double points, bool bold, bool italic) {
    QFont f(face.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0 ? SansFace()
                                                                                   : face);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(false);
    f.setStrikeOut(false);
    if (face.startsWith(QLatin1String("Courier"), Qt::CaseInsensitive))
        f.setStyleHint(QFont::TypeWriter);
    return f;
}

Qt::WindowFlags FixedWindowFlags(Qt::WindowType type) {
    return type | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowCloseButtonHint;
}

void SetUpFixedWindow(QWidget* w, const QString& name, const QString& caption, QSize size) {
    InstallFontSubstitutions();
    w->setObjectName(name);
    w->setWindowTitle(caption);
    w->setFixedSize(size);
}

Hourglass::Hourglass() { SetHourglass(true); }

Hourglass::~Hourglass() { Restore(); }

void Hourglass::Restore() {
    if (on_)
        SetHourglass(false);
    on_ = false;
}

void SetHourglass(bool on) {
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

} // namespace zen
