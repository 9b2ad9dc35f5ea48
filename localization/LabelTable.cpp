// localization/LabelTable.cpp — a language's label table derived from the English one.
#include "localization/LabelTable.h"

#include <algorithm>

namespace {

bool SameTarget(const LabelTarget& a, const LabelTarget& b) {
    // isArray takes part because single labels and label rows count their indexes from zero
    // separately. Both ends must match too, so elements 8..8 are another target than 0..16.
    return a.isArray == b.isArray && a.index == b.index && a.first == b.first && a.last == b.last;
}

// Only the fields a change sets reach the row. The text comes after the kind, so a change with
// both ends as Text whatever kind it asked for.
void Apply(LabelRow& row, const LabelChange& change) {
    if (change.kind) row.kind = *change.kind;
    if (change.text) {
        row.kind = LabelKind::Text;
        row.text = change.text;
        row.credits = change.credits;
    }
    if (change.font) row.font = change.font;
    if (change.size) row.size = change.size;
    if (change.lineSpacing) row.lineSpacing = change.lineSpacing;
}

}  // namespace

std::vector<LabelRow> DeriveLabels(std::span<const LabelRow> english, std::span<const FontMapping> fonts,
                                   std::span<const LabelChange> changes) {
    std::vector<LabelRow> rows;
    rows.reserve(english.size() + 8);
    // Where each single label's row is, for the changes.
    std::vector<int> singleRow(kSingleLabelCount, -1);
    for (const LabelRow& from : english) {
        LabelRow row;
        row.target = from.target;
        row.kind = from.kind;
        if (from.kind == LabelKind::Text || from.kind == LabelKind::FontOnly) {
            // The row starts empty, so the English words, line spacing and phone values stay
            // behind; only a change can bring a text back.
            row.kind = LabelKind::FontOnly;
            const auto mapped = std::find_if(fonts.begin(), fonts.end(),
                                             [&](const FontMapping& m) { return m.english == from.font; });
            row.font = mapped != fonts.end() ? mapped->language : nullptr;
            row.size = from.size;
        }
        if (!row.target.isArray && row.target.index < kSingleLabelCount)
            singleRow[row.target.index] = static_cast<int>(rows.size());
        rows.push_back(row);
    }
    for (const LabelChange& change : changes) {
        LabelRow* at = nullptr;
        if (!change.target.isArray && change.target.index < kSingleLabelCount) {
            if (singleRow[change.target.index] >= 0)
                at = &rows[static_cast<size_t>(singleRow[change.target.index])];
        } else {
            const auto found = std::find_if(rows.begin(), rows.end(), [&](const LabelRow& r) {
                return SameTarget(r.target, change.target);
            });
            if (found != rows.end()) at = &*found;
        }
        if (!at) {
            // A row of its own, written after the derived rows.
            LabelRow row;
            row.target = change.target;
            // Without this, a change that gives neither text nor kind would leave the row at its
            // default, Untouched.
            row.kind = LabelKind::FontOnly;
            // A later change to the same single label then finds this row instead of adding
            // another.
            if (!row.target.isArray && row.target.index < kSingleLabelCount)
                singleRow[row.target.index] = static_cast<int>(rows.size());
            rows.push_back(row);
            // The pointer is taken after push_back, which may move the rows; singleRow holds
            // indexes for the same reason.
            at = &rows.back();
        }
        Apply(*at, change);
    }
    return rows;
}
