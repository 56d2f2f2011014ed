#pragma once
// The four loops of the date change, each over the registration numbers from the start number
// to the last record, with a progress line for each stock it changes. A stock without its price
// file, or without the ring or margin block concerned, is passed over and nothing is written for
// it.
namespace zen {

struct Program;

// The newest daily bar and DT$ take the new date.
void ChangeDailyDates(Program& p);
// The newest weekly bar and WDT$ of each weekly-managed stock take the new date.
void ChangeWeeklyDates(Program& p);
// The date of the company figures, MED$.
void ChangeResultsDates(Program& p);
// The month and day of the newest margin entry of each margin-managed stock.
void ChangeMarginDates(Program& p);

}  // namespace zen
