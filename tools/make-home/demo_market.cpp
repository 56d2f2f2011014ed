/*
 * Generates three markets of made-up stocks and writes their price series, margin tables and
 * master records, then the received text files. Dates are fixed first, so that the stored walks
 * share the same 150 daily and 150 weekly dates. Each market is then written in one pass, where a
 * stock's walks feed its price files, its master record, its group's sums and the received lines.
 * Group averages follow a market's stocks and the text files follow all three markets, because
 * each needs what was collected before. One random generator runs through it all, so the order of
 * draws is part of the result.
 */
#include "demo_market.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cmath>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "runtime/encoding.h"
#include "store/change_text.h"
#include "store/industry_codes.h"
#include "store/margin_table.h"
#include "store/market_state.h"
#include "store/master_record.h"
#include "store/open_flags.h"
#include "store/price_file.h"
#include "store/price_series.h"
#include "store/stock_master.h"

namespace makehome {
namespace {

using namespace std::chrono;
using zen::TextField;

constexpr const char* Suffixes[] = {"工業", "商事", "電機", "製作所", "化成", "興産", "精機"};
constexpr const char* Kana[] = {"ア", "イ", "ウ", "エ", "オ", "カ", "キ", "ク", "ケ", "コ", "サ",
                                "シ", "ス", "セ", "ソ", "タ", "チ", "ツ", "テ", "ト", "ナ", "ニ",
                                "ヌ", "ネ", "ノ", "ハ", "ヒ", "フ", "ヘ", "ホ", "マ", "ミ", "ム",
                                "メ", "モ", "ヤ", "ユ", "ヨ", "ラ", "リ", "ル", "レ", "ロ"};
constexpr int KanaCount = sizeof Kana / sizeof Kana[0];

// A made-up company name: three kana, then the kind of business.
std::string DemoName(int i) {
    // The i / KanaCount term shifts the third kana on each round of the 43: i = 0 gives アカア工業 and
    // i = 43 gives アカイ商事, which would otherwise share all three kana.
    std::string utf8 = std::string(Kana[i % KanaCount]) + Kana[(i * 17 + 5) % KanaCount] +
                       Kana[(i * 7 + i / KanaCount) % KanaCount] + Suffixes[i % 7];
    return rt::Utf8ToCp932(utf8);
}

// Packs a date as YYMMDD in a number: 5 June 2025 becomes 250605. The largest value, 991231, is
// still exact in a float. Years before 2010 lose their leading zero.
float Yymmdd(year_month_day d) {
    return static_cast<float>((static_cast<int>(d.year()) % 100) * 10000 +
                              static_cast<unsigned>(d.month()) * 100 + static_cast<unsigned>(d.day()));
}

bool Weekday(sys_days d) {
    weekday w{d};
    return w != Saturday && w != Sunday;
}

sys_days PreviousWeekday(sys_days d) {
    // Steps back at least once, so the result is strictly before d even when d is a weekday; a
    // Monday gives the Friday before it.
    do d -= days{1};
    while (!Weekday(d));
    return d;
}

// One stock as the demo writes it.
struct DemoStock {
    // The index and group rows in WriteDemoMarkets are initialised by position, so the order of
    // these fields matters; those rows stop at nikkei and keep weekly at its default.
    std::string code;
    std::string name;  // CP932
    int market = 1;
    int group = 3;
    float start = 1000;
    bool nikkei = false;
    bool weekly = true;  // managed weekly too; a few Prime stocks are managed daily only
};

// The bars of one timeframe, from a seeded random walk.
struct Walk {
    // Parallel arrays, oldest bar first: index k is the same bar in all six, so they must keep
    // equal lengths.
    std::vector<float> date, open, high, low, close, volume;
};

// Makes one bar per date. Each bar opens at the previous close, and the first at start; the close
// moves by a normal step of 1.8 % deviation. High and low are spread outward from the larger and
// smaller of open and close, so they enclose both. Changing the order or number of draws here
// changes everything generated afterwards.
Walk RandomWalk(std::mt19937& rng, const std::vector<float>& dates, float start, float baseVolume) {
    std::normal_distribution<float> step(0.0f, 0.018f);
    std::uniform_real_distribution<float> spread(0.0f, 0.012f);
    std::lognormal_distribution<float> vol(0.0f, 0.35f);
    Walk w;
    float price = start;
    for (float d : dates) {
        float open = price;
        // The floor of 10 keeps a long fall from reaching zero, where a price that only moves by a
        // factor would stay for good.
        float close = std::max(10.0f, std::round(open * (1 + step(rng))));
        float high = std::round(std::max(open, close) * (1 + spread(rng)));
        float low = std::round(std::min(open, close) * (1 - spread(rng)));
        w.date.push_back(d);
        w.open.push_back(std::round(open));
        w.high.push_back(high);
        w.low.push_back(std::max(1.0f, low));
        w.close.push_back(close);
        w.volume.push_back(std::round(baseVolume * vol(rng)));
        price = close;
    }
    return w;
}

// Copies a walk into the store's series, which counts from 1 while the vectors count from 0. The
// walk must hold at least zen::IA bars, as the lengths are not checked.
zen::PriceSeries Series(const Walk& w) {
    zen::PriceSeries s;
    for (int i = 1; i <= zen::IA; ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        s.MD(i) = w.date[k];
        s.O(i) = w.open[k];
        s.H(i) = w.high[k];
        s.L(i) = w.low[k];
        s.F(i) = w.close[k];
        s.D(i) = w.volume[k];
    }
    return s;
}

struct Dates {
    std::vector<float> daily, weekly;
    sys_days beforeDaily;  // the weekday before the oldest daily bar
    std::vector<sys_days> weeklyDays;
    sys_days newestDaily;
    std::vector<sys_days> received;  // weekdays after the newest bar up to today
};

// Works back from today to the dates of the bars. The newest daily bar lies three weekdays before
// today, which leaves days to deliver as received files. For Thursday 5 June 2025 it is Monday 2
// June, with 3, 4 and 5 June received; for Saturday 7 June it is Wednesday 4 June, with only 5 and
// 6 June received.
Dates MakeDates(rt::DateTime today) {
    Dates d;
    const sys_days now = sys_days{year{today.year} / today.month / today.day};
    sys_days last = now;
    for (int i = 0; i < 3; ++i) last = PreviousWeekday(last);
    d.newestDaily = last;
    std::vector<sys_days> bars(150);
    sys_days at = last;
    // Filled from the back, so the vector ends up oldest first with the newest day at index 149.
    for (int i = 149; i >= 0; --i) {
        bars[static_cast<std::size_t>(i)] = at;
        at = PreviousWeekday(at);
    }
    for (sys_days x : bars) d.daily.push_back(Yymmdd(year_month_day{x}));
    d.beforeDaily = PreviousWeekday(bars.front());
    // Weekly bars end on the Friday of the newest daily bar's week (or that day itself).
    sys_days friday = last;
    while (weekday{friday} != Friday && friday > last - days{6}) friday -= days{1};
    if (weekday{friday} != Friday) friday = last;
    // The newest weekly bar is the last Friday on or before the newest daily bar: Monday 2 June
    // 2025 gives Friday 30 May. The others lie whole weeks before it, oldest first.
    for (int i = 149; i >= 0; --i) d.weeklyDays.push_back(friday - weeks{i});
    for (sys_days x : d.weeklyDays) d.weekly.push_back(Yymmdd(year_month_day{x}));
    for (sys_days x = last + days{1}; x <= now; x += days{1})
        if (Weekday(x)) d.received.push_back(x);
    return d;
}

std::vector<DemoStock> MakeStocks(std::mt19937& rng) {
    std::vector<DemoStock> stocks;
    std::uniform_real_distribution<float> price(150.0f, 6000.0f);
    std::uniform_int_distribution<int> group(3, 27);
    const int counts[3] = {160, 100, 60};
    const int firstCode[3] = {1301, 2101, 3101};
    for (int m = 0; m < 3; ++m) {
        int code = firstCode[m];
        for (int i = 0; i < counts[m]; ++i) {
            DemoStock s;
            s.code = std::to_string(code);
            s.market = m + 1;
            s.group = group(rng);
            s.start = std::round(price(rng));
            // Every third Prime stock is marked, 54 of the 160.
            s.nikkei = (m == 0 && i % 3 == 0);
            // Clears the weekly flag for Prime stocks 49, 99 and 149, counted from 0.
            s.weekly = !(m == 0 && i % 50 == 49);
            s.name = DemoName(static_cast<int>(stocks.size()));
            stocks.push_back(s);
            // Codes rise by 5 to 44, so they are unique within a market, though two markets may
            // use the same code.
            code += 5 + static_cast<int>(rng() % 40);
            if (code > 9990) code = 9990;
        }
    }
    return stocks;
}

// Runs after the record is filled with zero bytes, so that text fields not given a value later
// hold stored empty text instead of those raw bytes.
void BlankTextFields(zen::StockMasterRecord& r) {
    for (TextField f : {zen::mf::CODE, zen::mf::MEI, zen::mf::SB, zen::mf::RCI, zen::mf::WRCI,
                        zen::mf::DSA, zen::mf::WSA, zen::mf::WSB})
        r.Set(f, "");
}

void WriteRecord(rt::FileTable& files, int rc, const DemoStock& s, const Walk& daily,
                 const Walk& weekly, const zen::MarginTable& margin) {
    // The buffer belongs to the master file and PutMasterRecord is given only the record number,
    // so everything has to be set in r before that call. The zero fill clears what the previous
    // record left.
    zen::StockMasterRecord r = zen::MasterBuffer(files, zen::MasterFile);
    std::fill(r.Bytes().begin(), r.Bytes().end(), std::uint8_t{0});
    BlankTextFields(r);
    using namespace zen::mf;
    r.Set(CODE, s.code);
    r.Set(MEI, s.name);
    r.Set(SHIJO, s.market);
    r.Set(DT, daily.date.back());
    r.Set(WDT, weekly.date.back());
    // Indexes 146 to 149 are the newest four of the 150 bars, so these lines depend on the length
    // MakeDates chooses.
    r.Set(F7, daily.close[146]);
    r.Set(F8, daily.close[147]);
    r.Set(F9, daily.close[148]);
    r.Set(F0, daily.close[149]);
    r.Set(WF7, weekly.close[146]);
    r.Set(WF8, weekly.close[147]);
    r.Set(WF9, weekly.close[148]);
    r.Set(WF0, weekly.close[149]);
    r.Set(L7, daily.low[146]);
    r.Set(L8, daily.low[147]);
    r.Set(L9, daily.low[148]);
    r.Set(L0, daily.low[149]);
    r.Set(D7, daily.volume[146]);
    r.Set(D8, daily.volume[147]);
    r.Set(D9, daily.volume[148]);
    r.Set(D0, daily.volume[149]);
    r.Set(WD0, weekly.volume[149]);
    // Skipping 51 of 150 bars leaves the newest 99 for the highs and lows, daily and weekly alike.
    r.Set(MAX, *std::max_element(daily.high.begin() + 51, daily.high.end()));
    r.Set(MIN, *std::min_element(daily.low.begin() + 51, daily.low.end()));
    r.Set(WMAX, *std::max_element(weekly.high.begin() + 51, weekly.high.end()));
    r.Set(WMIN, *std::min_element(weekly.low.begin() + 51, weekly.low.end()));
    r.Set(DW, 1);
    r.Set(DWW, s.weekly ? 1 : 0);
    r.Set(SFLG, 1);
    r.Set(KETAJK, 0);
    r.Set(KETAJD, 0);  // volumes stored in thousands of shares
    r.Set(GCD, s.group);
    r.Set(BSUT, 100);
    r.Set(NKAV, s.nikkei ? 1 : 0);
    const float sales = std::round(s.start * 3.1f);
    r.Set(UAG1, sales);
    r.Set(UAG2, std::round(sales * 1.04f));
    r.Set(KJO1, std::round(sales * 0.08f));
    r.Set(KJO2, std::round(sales * 0.09f));
    r.Set(JRI1, std::round(sales * 0.05f));
    r.Set(JRI2, std::round(sales * 0.055f));
    r.Set(GPS1, std::round(s.start * 0.06f));
    r.Set(GPS2, std::round(s.start * 0.065f));
    r.Set(KBNS, std::round(sales * 0.6f));
    r.Set(JSAN, std::round(sales * 1.5f));
    r.Set(MED, daily.date.back());
    r.Set(SU24, margin.UN(24));
    r.Set(SK24, margin.KN(24));
    // The lower bound of 1 avoids a division by zero when UN(24) was rounded to 0.
    r.Set(RT24, margin.KN(24) / std::max(1.0f, margin.UN(24)));
    // Repeats the rounded values stored in JRI2 and KBNS so that the ratio agrees with them: a
    // start of 2000 gives sales of 6200, then 341 / 3720, stored as 9.
    r.Set(ROE, std::round(100.0f * std::round(sales * 0.055f) / std::round(sales * 0.6f)));
    zen::PutMasterRecord(files, zen::MasterFile, rc);
}

// The bars of an industry group's members added up, day by day.
struct GroupSums {
    Walk daily, weekly;
    int members = 0;

    static void AddTo(Walk& sum, const Walk& w) {
        // The first member is copied whole, which also supplies the dates. Later members are added
        // by index, so they must have the same dates and number of bars.
        if (sum.date.empty()) {
            sum = w;
            return;
        }
        for (std::size_t k = 0; k < w.date.size(); ++k) {
            sum.open[k] += w.open[k];
            sum.high[k] += w.high[k];
            sum.low[k] += w.low[k];
            sum.close[k] += w.close[k];
            sum.volume[k] += w.volume[k];
        }
    }
    void Add(const Walk& d, const Walk& w) {
        AddTo(daily, d);
        AddTo(weekly, w);
        ++members;
    }
    // Divides by members, so it may only be called once a member has been added; WriteDemoMarkets
    // checks this.
    Walk Average(const Walk& sum) const {
        Walk a = sum;
        const auto n = static_cast<float>(members);
        for (std::size_t k = 0; k < a.date.size(); ++k) {
            a.open[k] /= n;
            a.high[k] /= n;
            a.low[k] /= n;
            a.close[k] /= n;
            a.volume[k] /= n;
        }
        return a;
    }
};

// An industry group's bars as the averages of its members' bars, its daily bars one day behind
// theirs, as after an import whose group update is still to run: the industry menu then has a
// day to build.
void WriteGroupAverages(rt::FileTable& files, zen::OpenFlags& flags, const std::string& KD,
                        const Dates& d, int g, const GroupSums& sums) {
    // Each bar moves one day back; the oldest repeats its next day's values.
    Walk daily = sums.Average(sums.daily);
    // Puts one value in front and drops the newest, keeping the length: closes 10, 11, 12 become
    // 10, 10, 11. The weekly bars are not moved.
    auto behind = [](std::vector<float>& v, float oldest) {
        v.insert(v.begin(), oldest);
        v.pop_back();
    };
    behind(daily.date, Yymmdd(year_month_day{d.beforeDaily}));
    for (std::vector<float>* v : {&daily.open, &daily.high, &daily.low, &daily.close, &daily.volume})
        behind(*v, v->front());
    const Walk weekly = sums.Average(sums.weekly);
    const std::string dkr = zen::BuildPriceFilePath(std::to_string(1000 + g), KD);
    zen::WritePriceSeries(files, flags, dkr, 1, Series(daily));
    zen::WritePriceSeries(files, flags, dkr, 16, Series(weekly));
    // The group code serves as the record number. This relies on the order in WriteDemoMarkets,
    // where the two index rows take records 1 and 2 and the groups follow, so the first group code
    // has to be 3.
    zen::UpdateMasterRecord(files, g, [&](zen::StockMasterRecord& r) {
        using namespace zen::mf;
        r.Set(DT, daily.date.back());
        r.Set(F0, daily.close.back());
        r.Set(D0, daily.volume.back());
        r.SetRight(DSA, zen::ChangeText(std::floor(daily.close[149] - daily.close[148]), daily.volume.back()));
        r.Set(MAX, *std::max_element(daily.high.begin() + 51, daily.high.end()));
        r.Set(MIN, *std::min_element(daily.low.begin() + 51, daily.low.end()));
        r.Set(WDT, weekly.date.back());
        r.Set(WF0, weekly.close.back());
        r.Set(WD0, weekly.volume.back());
    });
}

// Derives the margin table from the newest weekly bars. With 150 weeks, j = 24 falls on index 149,
// the newest, and j = 1 on 126. A weekly volume of 4000 gives a base of 1600, hence UN from 480 to
// 2560 and KN from 960 to 5120.
zen::MarginTable Margin(std::mt19937& rng, const Dates& d, const Walk& weekly) {
    zen::MarginTable m;
    std::uniform_real_distribution<float> share(0.3f, 1.6f);
    for (int j = 1; j <= zen::MarginWeeks; ++j) {
        const auto k = d.weeklyDays.size() - 25 + static_cast<std::size_t>(j);
        year_month_day day{d.weeklyDays[k]};
        m.M1(j) = static_cast<float>(static_cast<unsigned>(day.month()));
        m.D1(j) = static_cast<float>(static_cast<unsigned>(day.day()));
        const float base = weekly.volume[k] * 0.4f;
        m.UN(j) = std::round(base * share(rng));
        m.KN(j) = std::round(base * share(rng) * 2);
    }
    return m;
}

std::string Ymd8(sys_days x) {
    year_month_day d{x};
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d%02u%02u", static_cast<int>(d.year()),
                  static_cast<unsigned>(d.month()), static_cast<unsigned>(d.day()));
    return buf;
}

std::string FileDate(sys_days x) { return Ymd8(x).substr(2); }  // YYMMDD

}  // namespace

void WriteDemoMarkets(rt::FileTable& files, const std::filesystem::path& recv, rt::DateTime today) {
    // The fixed seed repeats the same data for the same date and standard library. An extra draw
    // anywhere shifts all that follow.
    std::mt19937 rng(20250605);
    const Dates d = MakeDates(today);
    std::vector<DemoStock> all;
    // Prime's index-average and industry-group records come first, then the stocks.
    all.push_back({"1001", rt::Utf8ToCp932("日経平均"), 1, 3, 38000, false});
    all.push_back({"1002", rt::Utf8ToCp932("ＴＯＰＩＸ"), 1, 3, 2700, false});
    for (int g = zen::FirstIndustryCode; g <= zen::LastIndustryCode; ++g)
        all.push_back({std::to_string(1000 + g), rt::Utf8ToCp932(zen::IndustryName(g)), 1, g, 1000, false});
    for (const DemoStock& s : MakeStocks(rng)) all.push_back(s);

    // One list per received day, filled across all three markets, so each day's file covers them
    // together.
    std::vector<std::vector<std::string>> dayLines(d.received.size());
    std::vector<std::string> marginLines;
    zen::OpenFlags flags;
    for (int market = 1; market <= 3; ++market) {
        zen::MarketState m;
        m.XD = "C:";
        m.SIJO = static_cast<float>(market);
        m.KD = zen::MarketDirectory(m.XD, m.SIJO);
        zen::OpenStockMaster(files, m, flags);
        std::vector<GroupSums> groups(zen::LastIndustryCode + 1);
        int rc = 0;
        for (const DemoStock& s : all) {
            if (s.market != market) continue;
            // Record numbers count only this market's rows, from 1 and in list order.
            ++rc;
            const Walk daily = RandomWalk(rng, d.daily, s.start, 800);
            // The weekly bars are a walk of their own, not sums of the daily bars; the two share
            // only the starting price.
            const Walk weekly = RandomWalk(rng, d.weekly, s.start, 4000);
            const zen::MarginTable margin = Margin(rng, d, weekly);
            const std::string dkr = zen::BuildPriceFilePath(s.code, m.KD);
            zen::WritePriceSeries(files, flags, dkr, 1, Series(daily));
            zen::WritePriceSeries(files, flags, dkr, 16, Series(weekly));
            zen::WriteMarginTable(files, flags, dkr, margin);
            WriteRecord(files, rc, s, daily, weekly, margin);
            // Text comparison works because all codes have four digits; 1031 separates the index
            // and group rows from the stocks, which start at 1301.
            if (market == 1 && s.code >= "1031") groups[static_cast<std::size_t>(s.group)].Add(daily, weekly);

            // The days after the newest bar, as the market-data program would deliver them.
            std::vector<float> next;
            for (sys_days x : d.received) next.push_back(Yymmdd(year_month_day{x}));
            // Starts from the newest stored close, so the received days continue the stored series
            // without a jump.
            const Walk ahead = RandomWalk(rng, next, daily.close.back(), 800);
            std::string code = s.code == "1001" ? "0" : s.code == "1002" ? "10" : s.code;
            std::string kind = (s.code == "1001" || s.code == "1002") ? "i" : "t";
            // Comes after the walk above, so group rows use up random draws too; moving it up
            // would change the data of later rows.
            if (s.code > "1002" && s.code < "1031") continue;  // groups are averaged, not received
            for (std::size_t i = 0; i < d.received.size(); ++i) {
                char buf[160];
                // Stored volumes are in thousands of shares and the file carries single shares, so
                // 800 is written as 800000.
                std::snprintf(buf, sizeof buf, "%s,%s,%s,%.0f,%.0f,%.0f,%.0f,%.0f",
                              Ymd8(d.received[i]).c_str(), code.c_str(), kind.c_str(), ahead.open[i],
                              ahead.high[i], ahead.low[i], ahead.close[i], ahead.volume[i] * 1000);
                dayLines[i].push_back(buf);
            }
            if (s.code >= "1031") {
                char buf[160];
                // Dated a week after the newest weekly bar, with changed balances: UN(24) of 1000
                // is written as 1050000 and KN(24) of 2000 as 1960000.
                std::snprintf(buf, sizeof buf, "M,%s,%s,%s,0,0,0,0,%.0f,%.0f", s.code.c_str(),
                              "x", Ymd8(d.weeklyDays.back() + weeks{1}).c_str(),
                              margin.UN(24) * 1050, margin.KN(24) * 980);
                marginLines.push_back(buf);
            }
        }
        // Waits until the market's stocks are all added, then replaces the walk first written for
        // the group's own row. A group without members keeps that walk.
        for (int g = zen::FirstIndustryCode; g <= zen::LastIndustryCode; ++g)
            if (groups[static_cast<std::size_t>(g)].members > 0)
                WriteGroupAverages(files, flags, m.KD, d, g, groups[static_cast<std::size_t>(g)]);
        // The three passes share flags and the same file numbers, so the pair is closed and FGF
        // cleared before the next market's master is opened.
        files.Close(zen::MasterFile);
        files.Close(zen::MasterPairFile);
        flags.FGF = false;
    }
    for (std::size_t i = 0; i < d.received.size(); ++i) {
        // FileDate has dropped the century, which the name puts back: 5 June 2025 gives
        // day20250605g.txt.
        std::ofstream out(recv / ("day20" + FileDate(d.received[i]) + "g.txt"));
        for (const std::string& l : dayLines[i]) out << l << "\r\n";
    }
    std::ofstream margin(recv / ("mar20" + FileDate(d.weeklyDays.back() + weeks{1}) + "g.txt"));
    for (const std::string& l : marginLines) margin << l << "\r\n";
}

}  // namespace makehome
