// Filled by the bookkeeping work: LoopTableEntry, LoopRecord, __qv_func_entry/__qv_func_exit, outputLoops, outputFuncs.
