// How long a rail read takes: the parse and judgement alone, and with the database (clearing every
// reading and storing a full converter report's values in one model's rows), on a real Config.tsl in a
// temporary folder. Prints figures only.

#include "base/Globais.h"
#include "rails/JulgamentoRail.h"
#include "rails/LinhasRail.h"
#include "rails/ProcessaLeituras.h"
#include "store/Banco.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace tarsel;

namespace {

// Nine models, each filled with its own rows by preencheMaster; only "IP 7" is read in the timed
// runs, so the other eight only add rows the queries must skip.
const QStringList Modelos{"IP 6", "IP 6 Plus", "IP 6s", "IP 6s Plus", "IP 7", "IP 7 Plus", "IP 8", "IP 8 Plus", "IP X"};

// About 60 rows per model: 12 bucks with their currents, 20 LDOs with some currents, a few VCore rows.
void preencheMaster(Banco& b) {
    // All inserts of every model run inside one Banco::Transacao, which t.fim() ends after the
    // last model.
    Banco::Transacao t(b);
    // Eight values are bound per row; Leitura, Porc and G1 to G3 start empty.
    const QString sql = QStringLiteral("insert into Master (Modelo, TIPO, Orig, Malha, Ci, RefT, RefV, Ref, Leitura, "
                                       "Porc, G1, G2, G3) values (?, ?, ?, ?, ?, ?, ?, ?, '', '', '', '', '')");
    for (const QString& m : Modelos) {
        // TIPO is 2 for the bucks, 1 for the LDOs and 0 for the VCore rows, the same numbers main
        // passes as the row kind. Per model this gives 24 buck rows, 25 LDO rows (the n % 4 == 0
        // currents: 0, 4, 8, 12, 16) and 6 VCore rows, 55 in all.
        for (int n = 0; n <= 11; ++n) {
            // 37 * n % 900 binds as (37 * n) % 900, so n = 3 gives RefT "3" and RefV "1.211". Ci
            // is CPU for buck 0, GPU for bucks 1 and 8, SOC otherwise.
            b.executa(sql, {m, 2, QStringLiteral("Buck%1").arg(n), QStringLiteral("PP_BUCK%1").arg(n),
                            n == 0 ? "CPU" : (n == 1 || n == 8 ? "GPU" : "SOC"), QString::number(n),
                            QStringLiteral("%1.%2").arg(1 + n % 3).arg(100 + 37 * n % 900), QStringLiteral("1 V")});
            b.executa(sql, {m, 2, QStringLiteral("mA Buck%1").arg(n), QStringLiteral("mA BUCK%1").arg(n), "SOC",
                            QString::number(20 + n), QString(), QString()});
        }
        for (int n = 0; n <= 19; ++n) {
            // LDO references run 40 to 59 and their currents 60, 64, 68, 72, 76; for n = 5, RefV
            // is "3.405".
            b.executa(sql, {m, 1, QStringLiteral("Ldo%1").arg(n), QStringLiteral("PP_LDO%1").arg(n),
                            n % 7 == 0 ? "CAM" : "SOC", QString::number(40 + n),
                            QStringLiteral("%1.%2").arg(1 + n % 3).arg(200 + 41 * n % 700), QStringLiteral("1.8 V")});
            if (n % 4 == 0)
                b.executa(sql, {m, 1, QStringLiteral("mA Ldo%1").arg(n), QStringLiteral("PP_LDO%1_I").arg(n), "SOC",
                                QString::number(60 + n), QString(), QString()});
        }
        // VCore RefT reuses 0 to 5, the same codes as the first bucks, told apart only by TIPO 0;
        // n = 2 gives "0.750".
        for (int n = 0; n <= 5; ++n)
            b.executa(sql, {m, 0, QStringLiteral("Buck%1").arg(n), QStringLiteral("%1. PP_VCORE%1").arg(n),
                            n % 2 ? "GPU" : "CPU", QString::number(n), QStringLiteral("0.%1").arg(700 + 25 * n),
                            QStringLiteral("0.7 V")});
    }
    t.fim();
}

// A full pmuadc answer: the echoed command, buck voltages, three buck3 switch lines, buck
// currents, LDO voltages and currents, three extra lines, then the prompt. For n = 2 the buck line
// reads "BIST buck2: 1226.014 mV".
QString respostaCompleta() {
    QString r = QStringLiteral("pmuadc --read all\r\n");
    for (int n = 0; n <= 11; ++n)
        r += QStringLiteral("BIST buck%1: %2.%3 mV\r\n")
                 .arg(n)
                 .arg(1000 + 113 * n)
                 .arg(n * 7 % 1000, 3, 10, QLatin1Char('0'));
    for (int sw = 1; sw <= 3; ++sw)
        r += QStringLiteral("BIST buck3_sw%1: 1799.125 mV\r\n").arg(sw);
    for (int n = 0; n <= 11; ++n)
        r +=
            QStringLiteral("ibuck%1: %2.%3 mA\r\n").arg(n).arg(10 + 17 * n).arg(n * 13 % 1000, 3, 10, QLatin1Char('0'));
    for (int n = 0; n <= 19; ++n)
        r += QStringLiteral("BIST ldo%1: %2.500 mV\r\n").arg(n).arg(1200 + 80 * n);
    for (int n = 0; n <= 19; ++n)
        r += QStringLiteral("BIST ildo%1: %2.250 mA\r\n").arg(n).arg(3 + n);
    r += QStringLiteral("BIST ibuf_1v2: 0.125 mA\r\nBIST vbuf_1v2: 1200.250 mV\r\nBIST vrtc: 2999.875 mV\r\n");
    r += QStringLiteral("[0000abcd:0000ef01] :-) ");
    return r;
}

// vezes must be at least 1, since the figures read the first and last sorted element. The median
// is the element at size / 2, index 15 of 30.
void mede(const char* nome, int vezes, const std::function<void()>& f) {
    std::vector<double> ms;
    ms.reserve(vezes);
    for (int i = 0; i < vezes; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%-48s runs %3d  min %8.2f ms  median %8.2f ms  max %8.2f ms\n", nome, vezes, ms.front(),
                ms[ms.size() / 2], ms.back());
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir pasta;
    const QString banco = pasta.filePath(NomeBanco);
    if (!QFile::copy(QStringLiteral(TARSEL_CONFIG_MODELO), banco)) {
        std::fprintf(stderr, "bench_rails: cannot copy %s\n", TARSEL_CONFIG_MODELO);
        return 1;
    }
    // QFile::copy carries the source file's permissions, so the copy is made owner-writable before
    // anything writes to it.
    QFile(banco).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Set before the first Banco, which is opened with no path.
    globais().PastaPrograma = pasta.path();
    globais().CaminhoBanco = banco;
    globais().IdiomaAtual = 1;

    int linhas = 0;
    {
        Banco b;
        preencheMaster(b);
        // Counts the whole table, so rows the template already held are included.
        linhas = b.valor(QStringLiteral("select count(*) from Master")).toInt();
    }
    const QString resposta = respostaCompleta();
    const QString m = QStringLiteral("IP 7");
    std::printf("Master: %d rows over %lld models; answer: %lld characters\n", linhas, qlonglong(Modelos.size()),
                qlonglong(resposta.size()));

    const int vezes = 30;
    mede("LimpaLeituras (one statement, every row)", vezes, [] { LinhasRail::LimpaLeituras(); });
    const double t = JulgamentoRail::ToleranciaPadrao;
    QList<LinhaRail> bucks;
    {
        Banco b;
        bucks = LinhasRail::linhasDaLeitura(b, m, 2);
    }
    mede("LeRails Buck and LDO, BUCK rows (no database)", vezes, [&] {
        LeRails(TelaRail::BuckLdo, resposta, m, bucks, {3, 1}, t);
    });
    mede("ProcessaLeituras Buck and LDO, BUCK rows", vezes, [&] {
        ProcessaLeituras(TelaRail::BuckLdo, resposta, m, 2, {3, 1}, t);
    });
    mede("ProcessaLeituras PMU, LDO rows", vezes, [&] { ProcessaLeituras(TelaRail::PMU, resposta, m, 1, {3, 3}, t); });
    mede("ProcessaLeituras VCore", vezes, [&] { ProcessaLeituras(TelaRail::VCore, resposta, m, 0, {3, 1}, t); });
    // Both steps timed together, so this figure covers the clear and the store in one run.
    mede("LimpaLeituras + ProcessaLeituras (screen read)", vezes, [&] {
        LinhasRail::LimpaLeituras();
        ProcessaLeituras(TelaRail::BuckLdo, resposta, m, 2, {3, 1}, t);
    });
    return 0;
}
