#pragma once

#include "appointments/itemorigins.h"
#include "preview/previewmodel.h"

#include <QAbstractItemModel>
#include <span>
#include <vector>

namespace pindor {

// The lines of a PreviewTree for a view: one row per node under its parent, the node's text,
// its style bits under StyleRole and, for an entry, a hint that names the line it was written
// on. A new tree resets the model, which keeps its buffers; the hints are made when asked for.
class PreviewTreeModel : public QAbstractItemModel {
    Q_OBJECT

  public:
    // The data role that holds a line's style bits.
    static constexpr int StyleRole = Qt::UserRole + 1;

    explicit PreviewTreeModel(QObject* parent = nullptr);

    // The nodes of `tree`; `origins` (the evaluation's, or nullptr) name where each entry was
    // written and must stay as they are until the next tree. A node whose parent index does not
    // come before it becomes a top-level line.
    void setTree(PreviewTree tree, const ItemOrigins* origins);
    const PreviewTree& tree() const { return tree_; }
    // The index of node `node` of the tree; invalid when there is no such node.
    QModelIndex indexOfNode(int node) const;

    // An entry's hint: `hint`, then on a line of its own where the entry was written.
    void setHint(const QString& hint) { hint_ = hint; }

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

  private:
    int nodeOf(const QModelIndex& index) const
    {
        return index.isValid() ? int(index.internalId()) : -1;
    }
    // The children of `node` (-1: the top-level lines) in order.
    std::span<const int> childrenOf(int node) const;
    QVariant hintOf(const PreviewNode& node) const;
    void indexChildren();

    PreviewTree tree_;
    const ItemOrigins* origins_ = nullptr;
    QString hint_;
    std::vector<int> parents_;     // per node: its parent, -1 for a top-level line
    std::vector<int> rows_;        // per node: its row under its parent
    std::vector<int> children_;    // every node, grouped by parent, top-level lines first
    std::vector<int> firstChild_;  // per node + 1: where its children begin in children_
    std::vector<int> placed_;      // per node + 1: children laid out so far
};

}  // namespace pindor
