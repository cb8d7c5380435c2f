// Filled by the bookkeeping and static-table work.
