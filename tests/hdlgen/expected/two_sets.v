
    // coefficient_set_1
    assign coef_arr [0][0] = 7'b0000101;    // 5
    assign coef_arr [0][1] = 7'b1111101;    // -3
    assign coef_arr [0][2] = 7'b1001000;    // 200
    // coefficient_set_2
    assign coef_arr [1][0] = 7'b0000001;    // 1
    assign coef_arr [1][1] = 7'b0000000;    // 0
    assign coef_arr [1][2] = 7'b1111111;    // -1
