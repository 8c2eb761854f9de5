// The base of every configuration record, with the cell readers and their error lines.
#pragma once

#include <string>
#include <string_view>

#include "game/frame/D2Table.h"
#include "game/frame/EnumNames.h"

/// One row of a balance table turned into a typed record. While a record reads its row, `lineValue` points
/// at the row and the cell readers take their columns from it: a missing column, a bool that is not
/// True/False or an enumeration cell that names no member logs an error line naming the table, the row and
/// the column, and reads as zero, false or the member with value 0; so does a number cell that does not
/// parse, overflows its type or is not finite.
class RefBase {
  public:
    int line = 0; ///< the row counter of the row this record came from (3 for the first row)
    static inline const RefRow* lineValue = nullptr; ///< the row being read; null outside LoadByLine

    RefBase() = default;
    RefBase(const RefBase&) = default;
    RefBase& operator=(const RefBase&) = default;
    virtual ~RefBase() = default;

    /// The name of the key column.
    virtual std::string GetFirstKeyName() const { return "refbase"; }
    /// Stores the row and counter; each record class then reads its columns.
    virtual void LoadByLine(const RefRow& row, int line);
    void ClearData() { lineValue = nullptr; }
    /// The record's class name ("RefFloor"), used in error lines.
    virtual std::string_view RefName() const { return "RefBase"; }

  protected:
    int GetInt(std::string_view key) const;
    float GetFloat(std::string_view key) const;
    bool GetBool(std::string_view key) const;
    std::string GetString(std::string_view key) const;
    template <NamedEnum E> E GetEnum(std::string_view key) const {
        bool missing = false;
        const std::string& text = Cell(key, &missing);
        // A missing column also fails as an enumeration; an empty cell is simply the member with value 0.
        if (text.empty() && !missing) return static_cast<E>(0);
        E value{};
        if (!text.empty() && TryParseEnum(text, value)) return value;
        LogEnumError(key, EnumTraits<E>::typeName, text);
        return static_cast<E>(0);
    }

  private:
    /// The cell of column `key`; logs and gives the empty text when the column is missing.
    const std::string& Cell(std::string_view key, bool* missing = nullptr) const;
    void LogCellError(std::string_view key, std::string_view text) const;
    void LogEnumError(std::string_view key, std::string_view enumName, std::string_view text) const;
};
