// How fast the program is on this machine. Every figure is a ratio against a floor measured in
// the same run, so that the goals hold on a slow machine as on a fast one:
// - start-up, process start to the menu shown (mapped and drawn, the text tables filled), and the
//   peak memory with every section open, against a bare Qt Widgets window shown by a minimal
//   program; both watched from outside, through the X server;
// - the poem section opened, against two bare windows of its sizes shown; a move to another
//   poem, against drawing the page again as it stands;
// - a reader search that walks every chapter without a hit, against loading the same chapters
//   into the reading box without searching;
// - "Copiar leyenda" on the largest legend, against putting the same text on the clipboard once;
// - "Ir a marca" to legend 5, chapter 2, at its end, against going there by hand;
// - a start-up with the program file out of the page cache, against one with it in;
// - the whole-works search for a common word, against a plain scan for it over the same texts;
// - the release program file and the installed package, against their size limits (given the
//   release build's folder in ORTAVEL_BENCH_RELEASE).
// - the whole works made into an EPUB book and into a PDF, in memory, against the one and the
//   five seconds they may take.
// Runs under X (tools/preparar.sh bench starts its own Xvfb).
#include "app/BusquedaObras.h"
#include "app/FrmMain.h"
#include "corpus/Textos.h"
#include "edicion/Epub.h"
#include "edicion/Libro.h"
#include "edicion/Pdf.h"
#include "platform/Fuentes.h"
#include "poems/FrmNR.h"
#include "poems/FrmRimas.h"
#include "poems/Rimas.h"
#include "reader/CajaLectura.h"
#include "reader/Copias.h"
#include "reader/FrmLeyendas.h"
#include "reader/MarcaLectura.h"
#include "shell/ArchivoDatos.h"
#include "shell/BotonGrafico.h"
#include "shell/CajaTexto.h"
#include "shell/ImagenBoton.h"
#include "shell/ModVar.h"
#include "shell/Posiciones.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QWindow>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace {
constexpr double UnFotograma = 1000.0 / 60.0;  // ms

double ms(const QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e6; }

// ---- The program watched from outside ------------------------------------------------------

// The menu's buttons, in pixels inside its client area, in the order they are pressed to open
// every section (the documentation closes the poems, and the photographs go last because they
// send the menu down).
const QPoint BotonesMenu[] = {{354, 135}, {159, 135}, {223, 135}, {290, 135}, {348, 51}, {159, 199}};

struct Arranque {
    double mapa = 0;     // ms from the process start to its first window mapped
    double pintada = 0;  // ... and drawn as it stays
    qint64 picoKiB = 0;  // peak resident memory at the end
    int ventanas = 0;    // top-level windows mapped
};

qint64 picoKiB(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &linea : f.readAll().split('\n'))
        if (linea.startsWith("VmHWM:"))
            return linea.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

class X {
public:
    X()
    {
        c_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(c_))
            return;
        raiz_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        const uint32_t mascara = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_, raiz_, XCB_CW_EVENT_MASK, &mascara);
        xcb_flush(c_);
    }
    ~X() { xcb_disconnect(c_); }
    bool ok() const { return !xcb_connection_has_error(c_); }

    // The top-level windows mapped since the last call.
    QList<xcb_window_t> mapeadas()
    {
        QList<xcb_window_t> l;
        while (xcb_generic_event_t *e = xcb_poll_for_event(c_)) {
            if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                auto *m = reinterpret_cast<xcb_map_notify_event_t *>(e);
                if (!m->override_redirect)
                    l << m->window;
            }
            std::free(e);
        }
        return l;
    }
    // A fingerprint of what the window shows.
    size_t huella(xcb_window_t w)
    {
        xcb_get_geometry_reply_t *g = xcb_get_geometry_reply(c_, xcb_get_geometry(c_, w), nullptr);
        if (!g)
            return 0;
        xcb_get_image_reply_t *i = xcb_get_image_reply(
            c_, xcb_get_image(c_, XCB_IMAGE_FORMAT_Z_PIXMAP, w, 0, 0, g->width, g->height, ~0u), nullptr);
        std::free(g);
        if (!i)
            return 0;
        const size_t h = std::hash<std::string_view>()(
            std::string_view(reinterpret_cast<const char *>(xcb_get_image_data(i)), size_t(xcb_get_image_data_length(i))));
        std::free(i);
        return h;
    }
    void subir(xcb_window_t w)
    {
        const uint32_t arriba = XCB_STACK_MODE_ABOVE;
        xcb_configure_window(c_, w, XCB_CONFIG_WINDOW_STACK_MODE, &arriba);
        xcb_flush(c_);
    }

private:
    xcb_connection_t *c_;
    xcb_window_t raiz_ = 0;
};

// Starts the program in its folder, and watches its first window until it is drawn as it stays.
// With `secciones`, then opens every section from the menu and waits until no more windows come.
Arranque arrancar(const QString &programa, bool secciones)
{
    Arranque a;
    X x;
    if (!x.ok())
        return a;
    QProcess p;
    p.setProgram(programa);
    QElapsedTimer t;
    t.start();
    p.start();
    xcb_window_t w = 0;
    while (!w && t.elapsed() < 20000) {
        const QList<xcb_window_t> l = x.mapeadas();
        if (!l.isEmpty()) {
            w = l.first();
            a.mapa = ms(t);
            a.ventanas = int(l.size());
        }
    }
    // Drawn: what it shows from the first moment it shows what it keeps showing.
    size_t ultima = 0;
    double desde = a.mapa, cambio = a.mapa;
    while (w && ms(t) - cambio < 300 && t.elapsed() < 20000) {
        const size_t h = x.huella(w);
        const double ahora = ms(t);
        if (h != ultima) {
            ultima = h;
            desde = ahora;
            cambio = ahora;
        }
    }
    a.pintada = desde;
    if (secciones && w) {
        for (QPoint b : BotonesMenu) {
            x.subir(w);
            QProcess::execute(QStringLiteral("xdotool"), {"mousemove", "--sync", "--window", QString::number(w),
                                                          QString::number(b.x()), QString::number(b.y()),
                                                          "click", "1"});
            QThread::msleep(150);
        }
        QElapsedTimer quieto;
        quieto.start();
        while (quieto.elapsed() < 1500) {
            const int nuevas = int(x.mapeadas().size());
            a.ventanas += nuevas;
            if (nuevas)
                quieto.restart();
            QThread::msleep(20);
        }
    }
    a.picoKiB = picoKiB(p.processId());
    p.terminate();
    if (!p.waitForFinished(5000)) {
        p.kill();
        p.waitForFinished();
    }
    return a;
}

// Each program from a folder of its own, where it keeps its files.
QString enCarpeta(const QString &programa)
{
    static std::vector<std::unique_ptr<QTemporaryDir>> carpetas;
    carpetas.push_back(std::make_unique<QTemporaryDir>());
    const QString copia = carpetas.back()->filePath(QFileInfo(programa).fileName());
    QFile::copy(programa, copia);
    return copia;
}

// The program and the bare window started in turns, so that both see the machine alike: the
// time is the program's, the counters the bare window's.
void Arranque_(benchmark::State &st, const QString &programa, const QString &minima)
{
    static const QString copia = enCarpeta(programa), copiaMinima = enCarpeta(minima);
    bool primeroElPrograma = false;
    for (auto _ : st) {
        Arranque a, b;
        if (primeroElPrograma) {
            a = arrancar(copia, false);
            b = arrancar(copiaMinima, false);
        } else {
            b = arrancar(copiaMinima, false);
            a = arrancar(copia, false);
        }
        primeroElPrograma = !primeroElPrograma;
        st.SetIterationTime(a.pintada / 1000);
        st.counters["mapa_ms"] = a.mapa;
        st.counters["minima_ms"] = b.pintada;
        st.counters["minima_mapa_ms"] = b.mapa;
    }
}

// Takes the program file out of the page cache: the next start reads it from the disk.
bool desalojar(const QString &programa)
{
    const int fd = ::open(QFile::encodeName(programa).constData(), O_RDONLY);
    if (fd < 0)
        return false;
    const bool ok = ::fdatasync(fd) == 0 && ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED) == 0;
    ::close(fd);
    return ok;
}

// Cold and warm starts of the same copy in turns; the time is the cold one's.
void ArranqueFrio(benchmark::State &st, const QString &programa)
{
    static const QString copia = enCarpeta(programa);
    bool primeroFrio = false;
    for (auto _ : st) {
        Arranque frio, tibio;
        auto enFrio = [&] {
            if (!desalojar(copia))
                st.SkipWithError("the program file cannot be taken out of the page cache");
            frio = arrancar(copia, false);
        };
        if (primeroFrio) {
            enFrio();
            tibio = arrancar(copia, false);
        } else {
            tibio = arrancar(copia, false);
            enFrio();
        }
        primeroFrio = !primeroFrio;
        st.SetIterationTime(frio.pintada / 1000);
        st.counters["tibio_ms"] = tibio.pintada;
    }
}

void Memoria_(benchmark::State &st, const QString &programa, bool secciones)
{
    if (secciones && QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) {
        st.SkipWithError("xdotool is missing: the sections cannot be opened");
        return;
    }
    for (auto _ : st) {
        const Arranque a = arrancar(enCarpeta(programa), secciones);
        st.SetIterationTime(a.pintada / 1000);
        st.counters["pico_KiB"] = double(a.picoKiB);
        st.counters["ventanas"] = a.ventanas;
        // The menu, the documentation, the two poem windows, the legends, the letters, the
        // credits, and the album's two windows.
        if (secciones && a.ventanas < 9)
            st.SkipWithError("not every section window came up");
    }
}

// ---- The windows in this process ------------------------------------------------------------

bool expuesta(QWidget *w) { return w && w->windowHandle() && w->windowHandle()->isExposed(); }

// Runs the event loop until the windows are on the screen and everything asked for is drawn.
void pintar(std::initializer_list<QWidget *> ventanas = {})
{
    QElapsedTimer t;
    t.start();
    while (!std::all_of(ventanas.begin(), ventanas.end(), expuesta) && t.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

struct Programa {
    QTemporaryDir carpeta;
    ModVar mv;
    std::unique_ptr<FrmMain> menu;
    Programa()
    {
        menu = std::make_unique<FrmMain>(mv, carpeta.path());
        menu->show();
        pintar({menu.get()});
    }
    void cerrar(QWidget *w)
    {
        if (w)
            w->close();
        pintar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    FrmLeyendas *leyendas()
    {
        if (!menu->VentanaLeyendas()) {
            menu->Cmd(FrmMain::Leyendas)->click();
            pintar({menu->VentanaLeyendas()});
        }
        return menu->VentanaLeyendas();
    }
    void abrirRimas()
    {
        if (!menu->Navegador()) {
            menu->Cmd(FrmMain::Rimas)->click();
            pintar({menu->Navegador(), menu->Visor()});
        }
    }
};
Programa *programa()
{
    static Programa p;
    return &p;
}

void SeccionRimas(benchmark::State &st)
{
    Programa *p = programa();
    p->cerrar(p->menu->Navegador());
    for (auto _ : st) {
        QElapsedTimer t;
        t.start();
        p->menu->Cmd(FrmMain::Rimas)->click();
        pintar({p->menu->Navegador(), p->menu->Visor()});
        st.SetIterationTime(ms(t) / 1000);
        p->cerrar(p->menu->Navegador());
    }
}

void DosVentanas(benchmark::State &st)
{
    Programa *p = programa();
    p->abrirRimas();
    const QSize a = p->menu->Navegador()->size(), b = p->menu->Visor()->size();
    p->cerrar(p->menu->Navegador());
    for (auto _ : st) {
        QElapsedTimer t;
        t.start();
        auto *v1 = new QWidget(nullptr, Qt::Tool);
        auto *v2 = new QWidget(nullptr, Qt::Tool);
        v1->setFixedSize(a);
        v2->setFixedSize(b);
        v1->show();
        v2->show();
        pintar({v1, v2});
        st.SetIterationTime(ms(t) / 1000);
        delete v1;
        delete v2;
        pintar();
    }
}

// Moves to poem k as typing its number does it, from poem `desde`: to each of the poems in
// turn, within each repetition, so that the figures compared with each other are taken over the
// same moments of the machine.
void MoverARimas(benchmark::State &st, std::initializer_list<int> rimas, int desde = 50)
{
    Programa *p = programa();
    p->abrirRimas();
    FrmNR *nr = p->menu->Navegador();
    auto numero = [](int k) { return QString::number(k).rightJustified(2, QLatin1Char('0')); };
    for (auto _ : st) {
        double total = 0;
        for (int k : rimas) {
            nr->TxtNRima->setText(numero(desde));
            pintar();
            QElapsedTimer t;
            t.start();
            nr->TxtNRima->setText(numero(k));
            pintar();
            const double ms_ = ms(t);
            total += ms_;
            st.counters["a_la_" + std::to_string(k)] = ms_;
            if (p->mv.RimaActual != k)
                st.SkipWithError("the move did not reach the poem");
        }
        st.SetIterationTime(total / 1000);
    }
}

// The page with poem k drawn again as it stands: what a move to poem k draws at the least.
void RedibujarPagina(benchmark::State &st, int k)
{
    Programa *p = programa();
    p->abrirRimas();
    p->menu->Navegador()->TxtNRima->setText(QString::number(k).rightJustified(2, QLatin1Char('0')));
    pintar();
    for (auto _ : st) {
        QElapsedTimer t;
        t.start();
        // Every widget of the page, in one pass: the window alone would draw nothing, since the
        // page picture covers it and is opaque.
        for (QWidget *w : p->menu->Visor()->findChildren<QWidget *>())
            if (w->isVisible())
                w->update();
        pintar();
        st.SetIterationTime(ms(t) / 1000);
    }
}

const QString SinAcierto = QStringLiteral("qxzjwv");

void BuscarSinAcierto(benchmark::State &st)
{
    FrmLeyendas *w = programa()->leyendas();
    for (auto _ : st) {
        w->CmdInicial_Click();
        w->SeleccionarObra(0);
        w->TxtBuscar->setText(SinAcierto);
        pintar();
        QElapsedTimer t;
        t.start();
        w->ImgBuscar_Click();
        pintar();
        st.SetIterationTime(ms(t) / 1000);
        if (w->PicFinBus->isHidden())
            st.SkipWithError("the search did not reach its end");
    }
    w->CmdInicial_Click();
}

void CargarCapitulos(benchmark::State &st)
{
    FrmLeyendas *w = programa()->leyendas();
    for (auto _ : st) {
        w->SeleccionarObra(0);
        pintar();
        QElapsedTimer t;
        t.start();
        for (int fila = 0; fila < w->CmbObra->count(); ++fila)
            for (int u = 1; u <= w->CmbObra->itemData(fila).toInt(); ++u)
                w->TxtUnidad->PonerTexto(w->TextoUnidad(fila, u));
        pintar();
        st.SetIterationTime(ms(t) / 1000);
    }
}

// The legend with the most text among those present.
int LeyendaMayor(const ModVar &mv)
{
    int mayor = 1;
    qsizetype largo = -1;
    for (int l = 1; l <= Textos::NumLeyendas; ++l) {
        qsizetype n = 0;
        for (int c = 1; c <= Textos::CapitulosLeyenda(l); ++c)
            n += mv.TextoLeyenda(l, c).size();
        if (n > largo) {
            largo = n;
            mayor = l;
        }
    }
    return mayor;
}

void CopiarLeyenda(benchmark::State &st)
{
    Programa *p = programa();
    FrmLeyendas *w = p->leyendas();
    w->SeleccionarObra(LeyendaMayor(p->mv) - 1);
    pintar();
    for (auto _ : st) {
        QElapsedTimer t;
        t.start();
        w->ImgCopiarObra_Click();
        pintar();
        st.SetIterationTime(ms(t) / 1000);
    }
    st.counters["caracteres"] = double(QGuiApplication::clipboard()->text().size());
}

void PonerEnElPortapapeles(benchmark::State &st)
{
    Programa *p = programa();
    FrmLeyendas *w = p->leyendas();
    w->SeleccionarObra(LeyendaMayor(p->mv) - 1);
    w->ImgCopiarObra_Click();
    const QString texto = QGuiApplication::clipboard()->text();
    pintar();
    for (auto _ : st) {
        QElapsedTimer t;
        t.start();
        Copias::AlPortapapeles(texto);
        pintar();
        st.SetIterationTime(ms(t) / 1000);
    }
}

// Legend 5, chapter 2, the caret at its end.
Marca MarcaMedida(const ModVar &mv)
{
    return Marca{4, 2, qint16(mv.TextoLeyenda(5, 2).size()), 0};
}

void IrAMarca(benchmark::State &st)
{
    Programa *p = programa();
    FrmLeyendas *w = p->leyendas();
    const Marca m = MarcaMedida(p->mv);
    ArchivoDatos::Escribir(w->RutaMarca(), MarcaLectura::Registros(m));
    w->OptIrA_Click();
    for (auto _ : st) {
        w->SeleccionarObra(0);
        pintar();
        QElapsedTimer t;
        t.start();
        w->ImgMarcador_Click();
        pintar();
        st.SetIterationTime(ms(t) / 1000);
        if (w->ObraActual != 4 || w->UnidadActual != 2 || w->TxtUnidad->InicioSeleccion() != m.inicio)
            st.SkipWithError("the mark was not followed");
    }
    w->OptMarcar_Click();
}

// The whole works made into a book, from the texts to the file's bytes (not written to disk).
void Edicion_(benchmark::State &st, bool pdf)
{
    qint64 bytes = 0;
    for (auto _ : st) {
        QElapsedTimer t;
        t.start();
        const QByteArray b = pdf ? Edicion::Pdf(Edicion::Obras()) : Edicion::Epub(Edicion::Obras());
        st.SetIterationTime(ms(t) / 1000);
        bytes = b.size();
    }
    st.counters["bytes"] = double(bytes);
}

void IrAMano(benchmark::State &st)
{
    Programa *p = programa();
    FrmLeyendas *w = p->leyendas();
    const Marca m = MarcaMedida(p->mv);
    for (auto _ : st) {
        w->SeleccionarObra(0);
        pintar();
        QElapsedTimer t;
        t.start();
        w->SeleccionarObra(4);
        w->ImgSiguiente_Click();
        w->TxtUnidad->Seleccionar(m.inicio, m.largo);
        pintar();
        st.SetIterationTime(ms(t) / 1000);
    }
}

// The whole works, as the search window searches them.
const BusquedaObras::Obras &obras()
{
    static const BusquedaObras::Obras o(BusquedaObras::TextosDeLaObra(programa()->mv));
    return o;
}
const QString PalabraComun = QStringLiteral("de");

void BuscarEnLasObras(benchmark::State &st)
{
    const BusquedaObras::Obras &o = obras();
    for (auto _ : st) {
        QElapsedTimer t;
        t.start();
        const BusquedaObras::Resultado r = o.Buscar(PalabraComun);
        st.SetIterationTime(ms(t) / 1000);
        st.counters["aciertos"] = double(r.aciertos.size());
        st.counters["caracteres"] = o.Caracteres();
    }
}

// The floor: the same texts, upper-cased as the search keeps them, scanned for the word with
// QStringView::indexOf, counting the hits.
void RecorrerLasObras(benchmark::State &st)
{
    const BusquedaObras::Obras &o = obras();
    std::vector<QString> copias;
    for (int i = 0; i < o.NumTextos(); ++i)
        copias.push_back(MayusculasMismaLongitud(o.TextoDe(i).texto));
    const QString buscado = PalabraComun.toUpper();
    for (auto _ : st) {
        QElapsedTimer t;
        t.start();
        qsizetype n = 0;
        for (const QString &c : copias)
            for (qsizetype p = QStringView(c).indexOf(buscado); p >= 0; p = QStringView(c).indexOf(buscado, p + buscado.size()))
                ++n;
        benchmark::DoNotOptimize(n);
        st.SetIterationTime(ms(t) / 1000);
        st.counters["aciertos"] = double(n);
    }
}

// The sizes of the release build (not timed): its program file, and the Debian package made from
// it with what it installs.
struct Tamanos {
    double programa = 0, instalado = 0;  // MB
};

Tamanos tamanosPublicados()
{
    Tamanos t;
    const QString carpeta = qEnvironmentVariable("ORTAVEL_BENCH_RELEASE");
    if (carpeta.isEmpty())
        return t;
    t.programa = double(QFileInfo(QDir(carpeta).filePath(QStringLiteral("ortavel"))).size()) / 1e6;
    QTemporaryDir paquete;
    QProcess cpack;
    cpack.setWorkingDirectory(carpeta);
    cpack.start(QStringLiteral("cpack"), {"-G", "DEB", "-B", paquete.path()});
    if (!cpack.waitForFinished(300000) || cpack.exitCode() != 0)
        return t;
    const QStringList debs = QDir(paquete.path()).entryList({QStringLiteral("*.deb")});
    if (debs.isEmpty())
        return t;
    QProcess campo;
    campo.start(QStringLiteral("dpkg-deb"), {"-f", QDir(paquete.path()).filePath(debs.first()), "Installed-Size"});
    if (campo.waitForFinished(60000) && campo.exitCode() == 0)
        t.instalado = campo.readAllStandardOutput().trimmed().toDouble() * 1024 / 1e6;  // given in KiB
    return t;
}

// ---- The figures ----------------------------------------------------------------------------

// Keeps the median of every benchmark and its counters for the table at the end.
class Recolector : public benchmark::ConsoleReporter {
public:
    Recolector() : ConsoleReporter(OO_Tabular) {}
    struct Medida {
        double ms = 0;
        std::map<std::string, double> contadores;
    };
    std::map<std::string, Medida> medianas;

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &r : runs)
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") {
                Medida &m = medianas[r.run_name.function_name];
                m.ms = r.GetAdjustedRealTime();
                for (const auto &[nombre, c] : r.counters)
                    m.contadores[nombre] = c.value;
            }
        ConsoleReporter::ReportRuns(runs);
    }
};

QString maquina()
{
    QString cpu;
    QFile f(QStringLiteral("/proc/cpuinfo"));
    if (f.open(QIODevice::ReadOnly))
        for (const QByteArray &l : f.readAll().split('\n'))
            if (l.startsWith("model name")) {
                cpu = QString::fromUtf8(l.mid(l.indexOf(':') + 1)).trimmed();
                break;
            }
    qint64 memoria = 0;
    QFile m(QStringLiteral("/proc/meminfo"));
    if (m.open(QIODevice::ReadOnly))
        memoria = m.readLine().mid(9).trimmed().split(' ').value(0).toLongLong();
    return QStringLiteral("%1, %2 logical CPUs, %3 GiB; %4, Qt %5")
        .arg(cpu)
        .arg(QThread::idealThreadCount())
        .arg(double(memoria) / 1048576.0, 0, 'f', 1)
        .arg(QSysInfo::prettyProductName(), QString::fromLatin1(qVersion()));
}

QString presentes(const ModVar &mv)
{
    QStringList l, c;
    for (int k = 1; k <= Textos::NumLeyendas; ++k)
        if (!mv.TextoLeyenda(k, 1).isEmpty())
            l << QString::number(k);
    for (int k = 1; k <= Textos::NumCartas; ++k)
        if (!mv.TextoCarta(k, 1).isEmpty())
            c << QString::number(k);
    return QStringLiteral("legends %1 of %2; letters %3 of %4")
        .arg(l.isEmpty() ? QStringLiteral("none") : l.join(QLatin1Char(' ')))
        .arg(Textos::NumLeyendas)
        .arg(c.isEmpty() ? QStringLiteral("none") : c.join(QLatin1Char(' ')))
        .arg(Textos::NumCartas);
}
}

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "ortavel_bench measures on an X display; run it with: bash tools/preparar.sh bench\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    Fuentes::Sustituir();
    // Plain output, so that the figures can be kept as they are printed.
    std::vector<char *> args(argv, argv + argc);
    std::string sinColor = "--benchmark_color=false";
    args.insert(args.begin() + 1, sinColor.data());
    int numArgs = int(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&numArgs, args.data());

    const QString programaReal = QStringLiteral(ORTAVEL_PROGRAMA);
    const QString minima = QStringLiteral(ORTAVEL_VENTANA_MINIMA);
    auto registrar = [](const char *nombre, auto &&f, int veces) {
        benchmark::RegisterBenchmark(nombre, f)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->Repetitions(veces)
            ->ReportAggregatesOnly(true);
    };
    registrar("arranque/menu", [&](benchmark::State &s) { Arranque_(s, programaReal, minima); }, 31);
    // The cold start is the shipped program's, the file the disk holds: the release build's where
    // it is given (the build's own file also carries its debugging data, which a cold start
    // reads around what it needs).
    const QString publicado = qEnvironmentVariableIsEmpty("ORTAVEL_BENCH_RELEASE")
                                  ? programaReal
                                  : QDir(qEnvironmentVariable("ORTAVEL_BENCH_RELEASE")).filePath(QStringLiteral("ortavel"));
    registrar("arranque/en_frio", [&](benchmark::State &s) { ArranqueFrio(s, publicado); }, 21);
    registrar("memoria/ventana_minima", [&](benchmark::State &s) { Memoria_(s, minima, false); }, 3);
    registrar("memoria/todas_las_secciones", [&](benchmark::State &s) { Memoria_(s, programaReal, true); }, 3);
    registrar("rimas/dos_ventanas", DosVentanas, 21);
    registrar("rimas/abrir_la_seccion", SeccionRimas, 21);
    registrar("rimas/redibujar_con_la_1", [](benchmark::State &s) { RedibujarPagina(s, 1); }, 61);
    registrar("rimas/redibujar_con_la_94", [](benchmark::State &s) { RedibujarPagina(s, 94); }, 61);
    registrar("rimas/mover", [](benchmark::State &s) { MoverARimas(s, {1, 5, 94}); }, 101);
    registrar("leyendas/cargar_los_capitulos", CargarCapitulos, 21);
    registrar("leyendas/buscar_sin_acierto", BuscarSinAcierto, 21);
    registrar("leyendas/poner_en_el_portapapeles", PonerEnElPortapapeles, 21);
    registrar("leyendas/copiar_leyenda", CopiarLeyenda, 21);
    registrar("leyendas/ir_a_mano", IrAMano, 21);
    registrar("leyendas/ir_a_marca", IrAMarca, 21);
    registrar("obras/recorrer", RecorrerLasObras, 51);
    registrar("obras/buscar", BuscarEnLasObras, 51);
    registrar("edicion/epub", [](benchmark::State &s) { Edicion_(s, false); }, 7);
    registrar("edicion/pdf", [](benchmark::State &s) { Edicion_(s, true); }, 5);

    Recolector r;
    benchmark::RunSpecifiedBenchmarks(&r);
    benchmark::Shutdown();
    const Tamanos tamanos = tamanosPublicados();

    auto med = [&](const char *n) { return r.medianas.count(n) ? r.medianas[n].ms : 0.0; };
    auto contador = [&](const char *n, const char *c) {
        return r.medianas.count(n) ? r.medianas[n].contadores[c] : 0.0;
    };
    const int capitulos = [] {
        int n = 0;
        for (int l = 1; l <= Textos::NumLeyendas; ++l)
            n += Textos::CapitulosLeyenda(l);
        return n;
    }();

    std::printf("\nMachine: %s\n", qPrintable(maquina()));
    std::printf("Texts present: %s\n", qPrintable(presentes(programa()->mv)));
    std::printf("Medians; every ratio is the figure over its floor, measured in this run.\n\n");
    std::printf("%-62s %10s %10s %7s  %s\n", "figure", "value", "floor", "ratio", "goal");
    std::fflush(stdout);
    bool todas = true;
    auto fila = [&](const QString &que, double valor, double suelo, const char *unidad, const QString &meta,
                    std::function<bool(double)> cumple) {
        if (valor <= 0 || suelo <= 0) {
            std::printf("%-62s %s\n", qPrintable(que), "not measured in this run");
            return;
        }
        const double razon = valor / suelo;
        const bool ok = !cumple || cumple(razon);
        todas = todas && ok;
        std::printf("%-62s %7.2f %s %7.2f %s %7.2f  %s%s\n", qPrintable(que), valor, unidad, suelo, unidad, razon,
                    qPrintable(meta), cumple ? (ok ? "  met" : "  MISSED") : "");
    };
    fila(QStringLiteral("release program file / its limit"), tamanos.programa, 5.0, "MB",
         QStringLiteral("at most 1 (5 MB)"), [](double x) { return x <= 1.0; });
    fila(QStringLiteral("installed package / its limit"), tamanos.instalado, 8.0, "MB",
         QStringLiteral("at most 1 (8 MB)"), [](double x) { return x <= 1.0; });
    fila(QStringLiteral("start-up, to the menu drawn / bare window drawn"), med("arranque/menu"),
         contador("arranque/menu", "minima_ms"), "ms", QStringLiteral("at most 1.10"), [](double x) { return x <= 1.10; });
    fila(QStringLiteral("start-up, to the menu mapped / bare window mapped"),
         contador("arranque/menu", "mapa_ms"), contador("arranque/menu", "minima_mapa_ms"), "ms",
         QStringLiteral("(the window on screen, not yet drawn)"), nullptr);
    fila(QStringLiteral("start-up, program file not cached / cached"), med("arranque/en_frio"),
         contador("arranque/en_frio", "tibio_ms"), "ms", QStringLiteral("at most 1.05"), [](double x) { return x <= 1.05; });
    fila(QStringLiteral("peak memory, every section open / bare window"),
         contador("memoria/todas_las_secciones", "pico_KiB") / 1024, contador("memoria/ventana_minima", "pico_KiB") / 1024,
         "MiB", QStringLiteral("at most 1.7"), [](double x) { return x <= 1.7; });
    fila(QStringLiteral("poem section opened / two bare windows shown"), med("rimas/abrir_la_seccion"),
         med("rimas/dos_ventanas"), "ms", QStringLiteral("(no goal)"), nullptr);
    const double aLa1 = contador("rimas/mover", "a_la_1"), aLa5 = contador("rimas/mover", "a_la_5"),
                 aLa94 = contador("rimas/mover", "a_la_94");
    fila(QStringLiteral("move to poem 1 / one frame (16.7 ms)"), aLa1, UnFotograma, "ms",
         QStringLiteral("well under 1: under 0.5"), [](double x) { return x < 0.5; });
    fila(QStringLiteral("move to poem 94 / one frame (16.7 ms)"), aLa94, UnFotograma, "ms",
         QStringLiteral("well under 1: under 0.5"), [](double x) { return x < 0.5; });
    fila(QStringLiteral("move to poem 1 / its page drawn again"), aLa1,
         med("rimas/redibujar_con_la_1"), "ms", QStringLiteral("(no goal)"), nullptr);
    fila(QStringLiteral("move to poem 94 / its page drawn again"), aLa94,
         med("rimas/redibujar_con_la_94"), "ms", QStringLiteral("(no goal)"), nullptr);
    fila(QStringLiteral("move to poem 94 / move to poem 1 (%1 and %2 characters)")
             .arg(Rimas::Texto(94).size())
             .arg(Rimas::Texto(1).size()),
         aLa94, aLa1, "ms", QStringLiteral("no slower: at most 1.1"),
         [](double x) { return x <= 1.1; });
    fila(QStringLiteral("move to poem 94 / move to poem 5 (%1 characters)").arg(Rimas::Texto(5).size()),
         aLa94, aLa5, "ms", QStringLiteral("(as long a poem, near the start)"),
         nullptr);
    fila(QStringLiteral("search without a hit over %1 chapters / loading them").arg(capitulos),
         med("leyendas/buscar_sin_acierto"), med("leyendas/cargar_los_capitulos"), "ms", QStringLiteral("at most 1.2"),
         [](double x) { return x <= 1.2; });
    fila(QStringLiteral("search of the works for \"%1\" (%2 hits) / indexOf scan").arg(PalabraComun)
             .arg(contador("obras/buscar", "aciertos")),
         med("obras/buscar"), med("obras/recorrer"), "ms", QStringLiteral("at most 1.5"), [](double x) { return x <= 1.5; });
    fila(QStringLiteral("\"Copiar leyenda\", legend %1 (%2 characters) / one put")
             .arg(LeyendaMayor(programa()->mv))
             .arg(contador("leyendas/copiar_leyenda", "caracteres")),
         med("leyendas/copiar_leyenda"), med("leyendas/poner_en_el_portapapeles"), "ms", QStringLiteral("(no goal)"),
         nullptr);
    fila(QStringLiteral("\"Copiar leyenda\" / one frame (16.7 ms)"), med("leyendas/copiar_leyenda"), UnFotograma,
         "ms", QStringLiteral("(no goal)"), nullptr);
    fila(QStringLiteral("\"Ir a marca\", legend 5 chapter 2 at its end / by hand"), med("leyendas/ir_a_marca"),
         med("leyendas/ir_a_mano"), "ms", QStringLiteral("(no goal)"), nullptr);
    fila(QStringLiteral("\"Ir a marca\" / one frame (16.7 ms)"), med("leyendas/ir_a_marca"), UnFotograma, "ms",
         QStringLiteral("(no goal)"), nullptr);
    fila(QStringLiteral("whole-works EPUB (%1 KiB) / one second").arg(contador("edicion/epub", "bytes") / 1024, 0, 'f', 0),
         med("edicion/epub"), 1000.0, "ms", QStringLiteral("under 1"), [](double x) { return x < 1.0; });
    fila(QStringLiteral("whole-works PDF (%1 KiB) / five seconds").arg(contador("edicion/pdf", "bytes") / 1024, 0, 'f', 0),
         med("edicion/pdf"), 5000.0, "ms", QStringLiteral("under 1"), [](double x) { return x < 1.0; });
    std::printf("\n%s\n", todas ? "Every goal met." : "Some goals MISSED.");
    programa()->menu.reset();
    return 0;
}
