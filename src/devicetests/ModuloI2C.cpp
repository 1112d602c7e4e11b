/*
 * Scans an I2C bus and judges its answer. A code from the reference database becomes a device text
 * through the table, that text's address key is searched for in the answer, and each key found or
 * missing becomes one judged line. The family's first characters decide which bus buttons exist
 * and how they and the bus headings read. The automatic scan walks those buttons one tick at a
 * time through ProximoPassoAuto. Bus map documents and server failure notes are looked up per
 * family and bus, and the only state kept between calls is the code index, built on first use.
 */
#include "devicetests/ModuloI2C.h"

#include "base/Familias.h"
#include "base/Traducao.h"
#include "online/ClienteHttp.h"
#include "online/Servidor.h"
#include "store/Banco.h"

#include <QHash>
#include <QUrlQuery>

namespace tarsel::ModuloI2C {

namespace {

// One table row: both members point at string literals, so they stay valid for the whole run, and
// both are read as Latin-1.
struct Dispositivo {
    const char* codigo;
    const char* texto;
};

// The first digit of a code is its bus; the text is bus digit, "x", the two address characters, "-" and
// the part. The address characters are kept as written: the answer is searched for them as they stand.
constexpr Dispositivo TabelaDispositivos[] = {
    {"001", "0x1A-TRISTAR - U1700"},
    {"002", "0x1A-TRISTAR - U4001"},
    {"003", "0x27-CHESTNUT (DISPLAY POWER SUPPLY) - U1501"},
    {"004", "0x27-CHESTNUT - DISPLAY PMU"},
    {"005", "0x27-CHESTNUT - U3703"},
    {"006", "0x27-CHESTNUT - U4000"},
    {"007", "0x50-EEPROM"},
    {"008", "0x52-ACESSORY BUCK - U6110"},
    {"009", "0x62-BACKLIGHT"},
    {"010", "0x62-BACKLIGHT 1 - U3701"},
    {"011", "0x62-BACKLIGHT 1 - U4020"},
    {"012", "0x63-NEON (BACKLIGHT CHIP1) - U1502"},
    {"013", "0x74-AGNES (POWER MANAGER) - U2700"},
    {"014", "0x74-BOOST (POWER MANAGER) - U1202"},
    {"015", "0x74-POWER MANAGER (PM) - U2000"},
    {"016", "0x75-BOOST - U2301"},
    {"017", "0x8 -SAKONNET"},
    {"101", "1x1A-TRISTAR - U4500"},
    {"102", "1x5A-LINEAR VIBE (MOTOR DRIVE) - U1400"},
    {"103", "1x62-BACKLIGHT 2 - U3701"},
    {"104", "1x74-ADELYN (POWER MANAGER) - U1801"},
    {"105", "1x75-TIGRIS - U2101"},
    {"106", "1x75-TIGRIS CHARGER (TIGRIS) - U1401"},
    {"107", "1x75-TIGRIS CHARGER (TIGRIS) - U2300"},
    {"201", "2x21-CONVOY"},
    {"202", "2x21-CONVOY (TOP SPEAKER CAP SERSE)"},
    {"203", "2x29-ALS - J3100"},
    {"204", "2x29-ALS - J4503"},
    {"205", "2x29ALS (LIGHT SENSING INTERFACE) - J1110"},
    {"206", "2x51-DISPLAY EEPROM"},
    {"207", "2X62-BACKLIGHT 2"},
    {"301", "3x50-EEPROM"},
    {"302", "3x51-DISPLAY EEPROM"},
    {"303", "3x51-EEPROM"},
    {"304", "3x51-TOUCH / DISPLAY J5800"},
    {"305", "3x62-MUON (BACKLIGHT CONTROLE)"},
    {"306", "3x8 -SAKONNET"},
    {"401", "4x29-CT709"},
    {"402", "4x58-DOPPLER (PROX SENSOR)"},
    {"403", "4x58-PROX"},
    {"601", "6x39-IKTARA - U3400"},
    {"602", "6x55-SN45546 (CONECTOR BATERIA) - J3200"},
    {"603", "6x71-TIGRIS2 - U3300"},
    {"604", "6x75-TPS61280 (VBOOST) - U3100"},
    {"701", "7x1A-HYDRA"},
    {"702", "7x1A-HYDRA - U6300"},
};

} // namespace

// Bus 3 gives "i2c -s 3"; the number is not checked against Barramentos.
QString Comando(int barramento) {
    return QStringLiteral("i2c -s ") + QString::number(barramento);
}

QString NomeDispositivoI2C(const QString& codigo) {
    // Looked up once per device of every scan: an index instead of a walk through the table (the first row
    // of a code wins, as the walk had it).
    static const QHash<QString, QString> indice = [] {
        // The lambda runs once, on the first call, as any function-local static does. Checking
        // contains() before insert keeps the first row of a repeated code, because insert would
        // overwrite it.
        QHash<QString, QString> i;
        for (const Dispositivo& d : TabelaDispositivos) {
            const QString chave = QString::fromLatin1(d.codigo);
            if (!i.contains(chave))
                i.insert(chave, QString::fromLatin1(d.texto));
        }
        return i;
    }();
    // value() gives an empty string for an unknown code, which Julga takes as a device to leave
    // out.
    return indice.value(codigo);
}

// Codes come straight from the table, so a repeated code would appear twice here, unlike in the
// index.
QStringList CodigosConhecidos() {
    QStringList codigos;
    for (const Dispositivo& d : TabelaDispositivos)
        codigos << QString::fromLatin1(d.codigo);
    return codigos;
}

// The key is found by position, not by parsing. "1x75-TIGRIS - U2101" gives "x75", and a text
// shorter than four characters gives whatever is left after its first character.
QString ChaveEndereco(const QString& textoDispositivo) {
    return textoDispositivo.mid(1, 3);
}

QString Descricao(const QString& textoDispositivo) {
    // In "0x27-CHESTNUT - U4000" the first '-' is at index 4, which gives "CHESTNUT - U4000".
    // Later dashes stay inside the description, and a text with no dash gives an empty string.
    const qsizetype traco = textoDispositivo.indexOf(u'-');
    return traco < 0 ? QString() : textoDispositivo.mid(traco + 1);
}

LeituraJulgada Julga(const QStringList& codigos, const QString& resposta) {
    LeituraJulgada l;
    // A blank answer is caught before any device is looked at, so it produces no lines at all
    // rather than every device marked off.
    if (SemResposta(resposta)) {
        l.semResposta = true;
        l.notas << Traduz(QStringLiteral("I2CSemResposta"));
        return l;
    }
    for (const QString& codigo : codigos) {
        LinhaJulgada d;
        // Trimming lets a stored code with blanks around it, such as " 105", still find its row.
        d.nome = NomeDispositivoI2C(codigo.trimmed());
        if (d.nome.isEmpty())
            continue;
        // This is a plain substring test over the whole answer: with key "x75", those three
        // characters anywhere, on any line, count as the device answering.
        const bool responde = resposta.contains(ChaveEndereco(d.nome), Qt::CaseSensitive);
        d.leitura = Traduz(responde ? QStringLiteral("COMUNICAÇÃO OK") : QStringLiteral("COMUNICAÇÃO OFF"));
        d.veredito = responde ? Veredito::Dentro : Veredito::Fora;
        l.linhas << d;
    }
    return l;
}

QString LinhaResultado(const LinhaJulgada& dispositivo) {
    // A line named "1x75-TIGRIS - U2101" gives "  0x75 - TIGRIS - U2101 - " followed by its
    // reading, because the key keeps its x after the added "0".
    return QStringLiteral("  0") + ChaveEndereco(dispositivo.nome) + QStringLiteral(" - ") +
           Descricao(dispositivo.nome) + QStringLiteral(" - ") + dispositivo.leitura;
}

QString TituloBarramento(const QString& familia, int barramento) {
    // Only the first four characters choose the case, so "IP 7 Plus" also gets the "i2c AOP"
    // heading on bus 4.
    const QString inicio = familia.left(4);
    if (inicio == QLatin1String("IP 7") && barramento == 4)
        return QStringLiteral("  i2c AOP");
    // Buses 4 to 7 are renamed only when FamiliaOitoOuX holds. Every other bus or family falls
    // through to the numbered heading, so bus 2 gives "  I2C 2".
    if (FamiliaOitoOuX(familia)) {
        switch (barramento) {
        case 4:
            return QStringLiteral("  i2c 0 AOP");
        case 5:
            return QStringLiteral("  i2c 1 AOP");
        case 6:
            return QStringLiteral("  i2c 0 SMC");
        case 7:
            return QStringLiteral("  i2c 1 SMC");
        default:
            break;
        }
    }
    return QStringLiteral("  I2C ") + QString::number(barramento);
}

bool LinhaEmBrancoAntesDoTitulo(const QString& familia) {
    return !FamiliaOitoOuX(familia);
}

BotoesI2C OcultaBotoes(const QString& familia, const std::function<QString(int)>& lePagina) {
    BotoesI2C b;
    // Every button starts visible, enabled and labelled with its number; the branches below only
    // turn some off or rename them.
    for (int n = 0; n < Barramentos; ++n)
        b[n].legenda = QStringLiteral("i2c ") + QString::number(n);
    const QString inicio = familia.left(4);
    // This branch also catches "IP 6s". Bus 3 is disabled and buses 3 to 7 are hidden, so only
    // buses 0 to 2 show.
    if (inicio == QLatin1String("IP 6")) {
        b[3].habilitado = false;
        for (int n = 3; n < Barramentos; ++n)
            b[n].visivel = false;
    } else if (inicio == QLatin1String("IP 7")) {
        b[5].habilitado = false;
        for (int n = 5; n < Barramentos; ++n)
            b[n].visivel = false;
        b[4].legenda = QStringLiteral("i2c AOP");
        // Only this exact family text reads the page. An empty lePagina is never called because of
        // the &&, and bus 3 then stays disabled.
        if (familia == QLatin1String("IP 7 Plus"))
            b[3].habilitado = lePagina && lePagina(53) == QLatin1String("S");
    } else if (inicio == QLatin1String("IP 8") || inicio == QLatin1String("IP X")) {
        // Both families keep all eight buttons visible and differ only in the disabled pair: 1 and
        // 5 for IP 8, 1 and 2 for IP X.
        if (inicio == QLatin1String("IP 8")) {
            b[1].habilitado = false;
            b[5].habilitado = false;
        } else {
            b[1].habilitado = false;
            b[2].habilitado = false;
        }
        b[4].legenda = QStringLiteral("i2c 0 AOP");
        b[5].legenda = QStringLiteral("i2c 1 AOP");
        b[6].legenda = QStringLiteral("i2c 0 SMC");
        b[7].legenda = QStringLiteral("i2c 1 SMC");
    }
    return b;
}

PassoAuto ProximoPassoAuto(const BotoesI2C& botoes, int& passo) {
    PassoAuto p;
    // Step 8 lands here after the last bus and returns the default result: Termina, without the
    // message.
    if (passo < 0 || passo >= Barramentos)
        return p;
    if (botoes[passo].habilitado) {
        p.acao = PassoAuto::Acao::Testa;
        // The post-increment tests the current step and moves the caller's step to the next one.
        p.barramento = passo++;
        return p;
    }
    // A disabled button is passed over. On IP 6, step 3 is disabled and step 4 is hidden, so after
    // testing buses 0 to 2 the scan ends with the message, still carrying the default Termina.
    ++passo;
    // Past the last button there is nothing to look at: the next tick ends at step 8 without the message.
    if (passo < Barramentos && !botoes[passo].visivel) {
        p.mensagemSemFalha = true;
        return p;
    }
    // The step has already advanced, so the caller's next tick looks at the following button.
    p.acao = PassoAuto::Acao::Pula;
    return p;
}

PercursoAuto PercorreAuto(const BotoesI2C& botoes) {
    PercursoAuto r;
    int passo = 0;
    // The loop always ends: each tick either ends the scan or advances the step, and step 8
    // returns Termina. At most eight buses are tested.
    for (;;) {
        const PassoAuto p = ProximoPassoAuto(botoes, passo);
        if (p.acao == PassoAuto::Acao::Testa)
            r.barramentos << p.barramento;
        else if (p.acao == PassoAuto::Acao::Termina) {
            r.mensagemSemFalha = p.mensagemSemFalha;
            return r;
        }
    }
}

QString DocumentoDiagrama(const QString& familia) {
    // IP 6s is checked first because its first four characters also match "IP 6".
    if (familia.left(5) == QLatin1String("IP 6s"))
        return QStringLiteral("xA9.pdf");
    const QString inicio = familia.left(4);
    if (inicio == QLatin1String("IP 6"))
        return QStringLiteral("xA8.pdf");
    if (inicio == QLatin1String("IP 7"))
        return QStringLiteral("xA10.pdf");
    if (inicio == QLatin1String("IP 8") || inicio == QLatin1String("IP X"))
        return QStringLiteral("xA11.pdf");
    return {};
}

QStringList FamiliasDoDocumento(const QString& documento) {
    QStringList familias;
    // Each family FamiliasModelo gives is run through DocumentoDiagrama, so an empty argument
    // collects the families that have no document.
    for (const QString& f : FamiliasModelo()) {
        if (DocumentoDiagrama(f) == documento)
            familias << f;
    }
    return familias;
}

QStringList Documentos() {
    QStringList lista;
    for (const QString& f : FamiliasModelo()) {
        const QString d = DocumentoDiagrama(f);
        // contains() keeps each document once, in the order its first family appears.
        if (!d.isEmpty() && !lista.contains(d))
            lista << d;
    }
    return lista;
}

QStringList Dispositivos(const QString& familia, int barramento, const QString& caminhoBanco) {
    // A Banco is built on every call, so MapaFamilia builds eight of them, one per bus.
    Banco b(caminhoBanco, Banco::Modo::SomenteLeitura);
    // The pattern is the bus digit plus "*", passed through Banco::PadraoJet and matched with LIKE
    // using a backslash escape. Ordering by rowid keeps the stored order.
    QSqlQuery q =
        b.executa(QStringLiteral("select ID from i where Aparelho = ? and ID like ? escape '\\' order by rowid"),
                  {familia, Banco::PadraoJet(QString::number(barramento) + QStringLiteral("*"))});
    QStringList codigos;
    while (q.next())
        codigos << q.value(0).toString();
    return codigos;
}

QMap<int, QStringList> MapaFamilia(const QString& familia, const QString& caminhoBanco) {
    QMap<int, QStringList> mapa;
    // Buses with no code are left out of the map, so a missing key means that nothing is listed
    // for that bus.
    for (int n = 0; n < Barramentos; ++n) {
        const QStringList codigos = Dispositivos(familia, n, caminhoBanco);
        if (!codigos.isEmpty())
            mapa.insert(n, codigos);
    }
    return mapa;
}

QString QuebraLinhas(const QString& notas) {
    QString t = notas;
    // The replace is case-sensitive and matches exactly "<br>"; other spellings stay as written.
    t.replace(QLatin1String("<br>"), QLatin1String("\r\n"));
    return t;
}

QString NotasFalha(const QString& familia, int barramento, int idioma) {
    QUrlQuery q;
    // The query carries four items: program, family, bus and language number, sent to the server's
    // "i2c" page.
    q.addQueryItem(QStringLiteral("p"), IdentificacaoPrograma);
    q.addQueryItem(QStringLiteral("m"), familia);
    q.addQueryItem(QStringLiteral("b"), QString::number(barramento));
    q.addQueryItem(QStringLiteral("l"), QString::number(idioma));
    const QUrl endereco = EnderecoServidor(QStringLiteral("i2c"), q);
    // An empty address gives empty notes without making any request.
    if (endereco.isEmpty())
        return {};
    return QuebraLinhas(BuscaPagina(endereco));
}

} // namespace tarsel::ModuloI2C
