#pragma once

// Import files as other programs write them: a text in the encoding a
// program saves it in, and a quoted field that runs on over many lines.

#include "exchange/codepage.h"
#include "exchange/delimitedreader.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace ImportFiles {

enum class Encoding { Utf8, Windows1252, Utf16LE, Utf16BE };

// The text as a file in the encoding holds it; UTF-16 with its byte-order
// mark unless told otherwise, as some programs save "Unicode text".
inline QByteArray encoded(const QString &text, Encoding encoding, bool mark = true)
{
    switch (encoding) {
    case Encoding::Utf8:
        return text.toUtf8();
    case Encoding::Windows1252:
        return EncodeCodePage(text, CodePage::Windows1252);
    case Encoding::Utf16LE:
    case Encoding::Utf16BE:
        break;
    }
    const bool little = encoding == Encoding::Utf16LE;
    QByteArray bytes;
    bytes.reserve(2 * text.size() + 2);
    if (mark)
        bytes += little ? "\xFF\xFE" : "\xFE\xFF";
    for (const QChar c : text) {
        const char low = char(c.unicode() & 0xFF);
        const char high = char(c.unicode() >> 8);
        bytes += little ? QByteArray(1, low) + high : QByteArray(1, high) + low;
    }
    return bytes;
}

// The bytes the text takes in a file of the encoding, without a mark.
inline qint64 bytesIn(const QString &text, Encoding encoding)
{
    return encoded(text, encoding, false).size();
}

// A record whose last field, in quotes, runs on over lines of lineLength
// characters, the lines of the record together taking bytes bytes in the
// encoding (their ends not counted): the record's lines, without their
// ends, and the field as the reader gives it.
struct QuotedOverLines {
    QStringList lines;
    QString field;
};

inline QuotedOverLines quotedOverLines(const QString &start, qint64 bytes, qsizetype lineLength, Encoding encoding)
{
    const QString opening = start + QStringLiteral("\"Caf\u00e9 \u20ac ");
    const int perCharacter = encoding == Encoding::Utf8 || encoding == Encoding::Windows1252 ? 1 : 2;
    qint64 left = (bytes - bytesIn(opening, encoding) - bytesIn(QStringLiteral("\""), encoding)) / perCharacter;
    QuotedOverLines record;
    QString line = opening;
    record.field = opening.mid(start.size() + 1);
    for (;;) {
        const qsizetype n = std::min<qint64>(left, lineLength);
        line += QString(n, QLatin1Char('n'));
        record.field += QString(n, QLatin1Char('n'));
        left -= n;
        if (left == 0)
            break;
        record.lines << line;
        record.field += ImportFieldLineBreak;
        line.clear();
    }
    record.lines << line + QLatin1Char('"');
    return record;
}

// Suppliers as a Chinese and a Japanese office save them: titles, then
// rows mostly of their own script, a few of its characters with a zero
// byte (一, 开, 最, 退 and the ideographic space).
inline QString chineseSuppliers()
{
    return QStringLiteral(u"CompanyName,SalesContact,Notes\r\n"
                          u"上海华信贸易有限公司,王伟,每月五号之前送货，请提前一天电话联系仓库\r\n"
                          u"北京东方电子科技有限公司,李娜,只接受银行转账付款，发票随货寄出\r\n"
                          u"广州南方五金制品厂,张强,最小起订量为一百件，节假日不发货\r\n"
                          u"深圳新创塑料制品有限公司,刘洋,样品免费，运费由买方承担\r\n"
                          u"杭州西湖纺织品进出口公司,陈静,开具增值税专用发票，退货须在七日内\r\n"
                          u"成都天府包装材料有限公司,杨帆,包装箱尺寸按客户要求定制，最快三天交货\r\n"
                          u"武汉长江机械配件厂,赵磊,轴承与齿轮长期有货，批量采购另有折扣\r\n"
                          u"南京金陵化工原料公司,周敏,危险品须专车运输，请提供安全资料\r\n");
}

inline QString japaneseSuppliers()
{
    return QStringLiteral(u"CompanyName,SalesContact,Notes\r\n"
                          u"株式会社山田製作所,山田太郎,毎月末締め翌月末払いでお願いします\r\n"
                          u"東京精密工業株式会社,佐藤花子,納品は午前中に限ります。事前にご連絡ください\r\n"
                          u"大阪電子部品販売,鈴木一郎,在庫品は即日出荷、取り寄せ品は一週間ほどかかります\r\n"
                          u"名古屋金属加工株式会社,高橋美咲,見積書は最短で翌営業日に送付いたします\r\n"
                          u"福岡包装資材センター,田中健,段ボールは\u3000百枚単位での販売となります\r\n");
}

// Suppliers a Windows program wrote in fields of a fixed width, each padded
// with zero bytes.
inline QByteArray zeroPaddedSuppliers()
{
    const char *const rows[][2] = {{"CompanyName", "SalesContact"},
                                   {"M\xFCller GmbH", "J\xFCrgen M\xFCller"},
                                   {"Caf\xE9 Lumi\xE8re", "Zo\xEB"},
                                   {"Oak Ltd", "Olive Oak"},
                                   {"\xC6gir \xC5s AB", "\xD8ystein"}};
    QByteArray file;
    for (const auto &row : rows) {
        const QByteArray company(row[0]);
        const QByteArray contact(row[1]);
        file += company + QByteArray(24 - company.size(), '\0') + ',' + contact + QByteArray(17 - contact.size(), '\0')
            + "\r\n";
    }
    return file;
}

} // namespace ImportFiles
