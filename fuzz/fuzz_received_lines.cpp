// A received text file of any bytes, read line by line as both kinds of received line: the reader
// ends after at most one read a line, every line is judged readable, unreadable or badly dated,
// and what a readable line gives can be stored whatever the stock's digit settings: its bar and
// balances fit a stored single, its prices are whole, its date is a date, and the stock it
// finds carries its code. The first bytes also serve as a typed month-day for the file names and
// as a margin line typed by hand.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_home.h"
#include "runtime/encoding.h"
#include "runtime/files.h"
#include "runtime/paths.h"
#include "store/stock_tables.h"
#include "update/received_codes.h"
#include "update/received_file_name.h"
#include "update/received_margin_line.h"
#include "update/received_price_line.h"
#include "update/typed_margin.h"

using namespace zen;

namespace {

constexpr const char* ReceivedPath = "C/day20251024g.txt";
constexpr int ReceivedFileNumber = 8;

// Registered codes: the index series, a code with a leading zero, two letter codes sharing their
// digits, a repeated code, the class-rule exemptions, a short padded code and a damaged one.
constexpr const char* Registered[] = {"1001", "1002", "0130", "285A", "285B", "7203",
                                      "7203", "6439", "9170", "13  ", "\x81\x40\x41\x42"};

const ReceivedCodeLookup& Lookup(int& IX) {
    static StockCodeIndex index;
    static int count = 0;
    static const ReceivedCodeLookup lookup = [] {
        for (const char* code : Registered) index.CD(1, ++count) = code;
        return ReceivedCodeLookup(index, count);
    }();
    IX = count;
    return lookup;
}

bool AllDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int DigitValue(std::string_view text) {
    int value = 0;
    for (char c : text)
        if (c >= '0' && c <= '9') value = value * 10 + (c - '0');
    return value;
}

bool IsCode(std::string_view code) {
    const bool letter = code.size() == 4 && AllDigits(code.substr(0, 3)) && code[3] >= 'A' && code[3] <= 'Z';
    return letter || (!code.empty() && code.size() <= 4 && AllDigits(code));
}

void RequireStorable(float v) {
    std::uint8_t bytes[4] = {};
    try {
        rt::WriteMbfSingle(std::span<std::uint8_t, 4>(bytes), v);
    } catch (const rt::RuntimeError&) {
        fuzz::Require(false);
    }
}

bool Whole(float v) { return std::floor(v) == v; }

// The stock a price line's code finds is the first registration number carrying that code.
void RequireFoundStock(std::string_view code, int J) {
    int IX = 0;
    Lookup(IX);
    fuzz::Require(J >= 0 && J <= IX);
    const bool letter = !AllDigits(code);
    for (int K = 1; K <= IX; ++K) {
        std::string registered = Registered[K - 1];
        registered.erase(registered.find_last_not_of(' ') + 1);
        const bool same = letter ? registered == code
                                 : AllDigits(registered) && DigitValue(registered) == DigitValue(code);
        if (same) {
            fuzz::Require(J == K);
            return;
        }
    }
    fuzz::Require(J == 0);
}

void CheckPriceLine(const std::vector<std::string>& items) {
    const PriceLineRead read = ReadReceivedPriceLine(items);
    if (items.size() != 8) fuzz::Require(read.status == LineRead::Unreadable);
    if (read.status != LineRead::Readable) return;
    const ReceivedPriceLine& line = read.line;
    fuzz::Require(IsCode(line.code));
    for (std::int64_t price : {line.open, line.high, line.low, line.close})
        fuzz::Require(price >= 0 && price <= 2147483647);
    fuzz::Require(std::isfinite(line.volume) && line.volume >= 0 && !std::signbit(line.volume));
    fuzz::Require(line.year >= 0 && line.year <= 99 && line.month >= 1 && line.month <= 12 && line.day >= 1 &&
                  line.day <= 31);

    const float KDT = ReceivedLineDate(line, {});
    fuzz::Require(KDT == line.year * 10000 + line.month * 100 + line.day);
    const float setYear = ReceivedLineDate(line, 2024);
    fuzz::Require(setYear == 240000 + line.month * 100 + line.day);
    // A line Prime and Standard take, Growth and the spare market take too.
    if (PassesClassRules(line, 1)) fuzz::Require(PassesClassRules(line, 3));

    const std::optional<std::string> code = ReceivedStockCode(line);
    if (code) {
        fuzz::Require(IsCode(*code));
        int IX = 0;
        RequireFoundStock(*code, Lookup(IX).PriceLineStock(*code));
    } else {
        fuzz::Require(line.kind == "i");
    }

    for (int KETAJK = 0; KETAJK <= 3; ++KETAJK) {
        for (int KETAJD = 0; KETAJD <= 4; ++KETAJD) {
            const std::optional<ReceivedBar> bar = ReceivedDailyBar(line, KDT, KETAJK, KETAJD, 1234.5f);
            fuzz::Require(bar.has_value());
            for (float v : {bar->MD, bar->O, bar->H, bar->L, bar->F, bar->D}) RequireStorable(v);
            fuzz::Require(bar->D >= 0);
            if (line.open == 0) {
                fuzz::Require(bar->O == 1234.5f && bar->H == 1234.5f && bar->L == 1234.5f && bar->F == 1234.5f &&
                              bar->D == 0);
            } else {
                fuzz::Require(Whole(bar->O) && Whole(bar->H) && Whole(bar->L) && Whole(bar->F));
                if (KETAJK == 0) fuzz::Require(bar->F == static_cast<float>(line.close));
            }
        }
    }
    // Any stored shift gives a bar or refuses the line; never a value that cannot be stored.
    for (int KETAJK : {-32768, -40, -9, 9, 10, 32767}) {
        const std::optional<ReceivedBar> bar = ReceivedDailyBar(line, KDT, KETAJK, 3, 1234.5f);
        if (bar)
            for (float v : {bar->O, bar->H, bar->L, bar->F, bar->D}) RequireStorable(v);
    }
}

void CheckMarginLine(const std::vector<std::string>& items) {
    const MarginLineRead read = ReadReceivedMarginLine(items);
    if (items.size() != 10) fuzz::Require(read.status == LineRead::Unreadable);
    if (read.status != LineRead::Readable) return;
    const ReceivedMarginLine& line = read.line;
    fuzz::Require(IsCode(line.code));
    fuzz::Require(line.month >= 1 && line.month <= 12 && line.day >= 1 && line.day <= 31);
    for (double balance : {line.sell, line.buy})
        fuzz::Require(balance >= 0 && balance <= 2147483647 && std::floor(balance) == balance);
    fuzz::Require(!IsNewerMarginWeek(line.month, line.day, line));
    for (float KETAJK : {0.0f, 1.0f, 2.0f}) {
        for (float BSUT : {1.0f, 100.0f, 1000.0f}) {
            const MarginBalances b = ScaleMarginBalances(line, KETAJK, BSUT);
            RequireStorable(b.sell);
            RequireStorable(b.buy);
            fuzz::Require(b.sell >= 0 && b.buy >= 0);
        }
    }
    int IX = 0;
    const int J = Lookup(IX).MarginLineStock(line.code);
    fuzz::Require(J >= 0 && J <= IX);
}

// A typed month-day names a file of the received-data folder, or none.
void CheckFileName(std::string_view entry) {
    for (ReceivedKind kind : {ReceivedKind::OneDay, ReceivedKind::OneWeek, ReceivedKind::Margin}) {
        const std::optional<std::string> name = ReceivedFileName(kind, entry, {2026, 1, 5, 9, 0, 0}, {});
        if (!name) continue;
        const std::string_view prefix = ReceivedFilePrefix(kind);
        fuzz::Require(name->rfind(prefix, 0) == 0 && name->size() > prefix.size() + 5);
        const std::string_view middle =
            std::string_view(*name).substr(prefix.size(), name->size() - prefix.size() - 5);
        fuzz::Require(AllDigits(middle) && name->ends_with("g.txt"));
    }
}

// A margin line typed by hand gives two storable balances of at least 0, or is asked again.
void CheckTypedBalances(std::string_view text) {
    const std::optional<TypedBalances> read = ReadTypedBalances(text);
    if (!read) return;
    fuzz::Require(text.find_first_of("/-*+=") == std::string_view::npos);
    for (float balance : {read->sell, read->buy}) {
        fuzz::Require(balance >= 0);
        RequireStorable(balance);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckFileName(bytes.substr(0, 6));
    CheckTypedBalances(bytes.substr(0, 40));

    const fuzz::FuzzHome& home = fuzz::Home();
    rt::DataHome dataHome(home.Path());
    rt::FileTable files(dataHome);
    home.Write(ReceivedPath, {data, size});
    files.OpenInput(ReceivedFileNumber, "C:\\day20251024g.txt");
    std::size_t lines = 0;
    while (!files.Eof(ReceivedFileNumber)) {
        fuzz::Require(++lines <= size);  // every read moves on by at least one byte
        const std::vector<std::string> items = files.InputItems(ReceivedFileNumber);
        CheckPriceLine(items);
        CheckMarginLine(items);
    }
    files.Close(ReceivedFileNumber);
    return 0;
}
